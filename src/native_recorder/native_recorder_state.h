// The handle of the recorder worker, one for the process, owned by run(): the
// mutex-guarded sending end of the worker's command queue. Creating it starts
// the worker thread; destroying it closes the queue and waits for the worker,
// which drops any recording in progress. Thread-safe.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "base/result.h"
#include "core/recent_recordings.h"

namespace sevanto::native_recorder {

class AudioInputHost;
struct RecorderCommand;
template <class T>
class Sender;

class NativeRecorderState {
 public:
  using HostFactory = std::function<std::unique_ptr<AudioInputHost>(std::function<void()> wake)>;

  // Records through the system's audio (PulseAudio). Throws std::system_error
  // when the worker thread cannot be started, which ends start-up.
  NativeRecorderState();
  // The worker creates its audio host with `make_host`, on its own thread.
  explicit NativeRecorderState(HostFactory make_host);
  ~NativeRecorderState();
  NativeRecorderState(const NativeRecorderState&) = delete;
  NativeRecorderState& operator=(const NativeRecorderState&) = delete;

  // Queues `command` for the worker. Fails with "Native recorder worker is
  // unavailable." when the worker has gone; the command, with its reply, then
  // stays with the caller.
  Result<void> send_to_worker(RecorderCommand&& command);

  // Where stop_native_recording keeps each finished recording.
  RecentRecordings& recordings() { return recordings_; }

 private:
  std::mutex mutex_;
  std::unique_ptr<Sender<RecorderCommand>> sender_;  // guarded by mutex_
  RecentRecordings recordings_;
  std::thread worker_;
};

}  // namespace sevanto::native_recorder
