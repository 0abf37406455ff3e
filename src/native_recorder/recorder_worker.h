// The recorder worker: the one owner of the capture stream and of the
// recording in progress. Idle or recording; start moves it to recording only
// when every step succeeds, stop always returns it to idle, listing changes
// nothing and is served while recording too.
//
// Not thread-safe: used by the worker thread alone (run_recorder_worker);
// tests drive a RecorderWorker directly with their own AudioInputHost.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "native_recorder/audio_input.h"
#include "native_recorder/channel.h"
#include "native_recorder/recorder_command.h"
#include "native_recorder/recorder_types.h"

namespace sevanto {
class EventSink;
class AppLifecycle;
}

namespace sevanto::native_recorder {

class RecorderWorker {
 public:
  // `host` must outlive the worker.
  explicit RecorderWorker(AudioInputHost& host);
  // Drops a recording still in progress (capture stops, samples are lost).
  ~RecorderWorker();
  RecorderWorker(const RecorderWorker&) = delete;
  RecorderWorker& operator=(const RecorderWorker&) = delete;

  // Opens the named device (the first, in enumeration order, whose name
  // matches byte for byte and that has an input configuration) or else the
  // default input device, and starts capturing. Level events go to `events`
  // until `lifecycle` (if given) says the application is quitting; `events`
  // must outlive the recording otherwise. Fails with the user's text and
  // stays idle.
  Result<NativeRecordingStarted> start(EventSink& events, const std::optional<std::string>& device_name,
                                       const AppLifecycle* lifecycle = nullptr);

  // Ends the recording and answers it as a 16 kHz WAV, or the reason why not.
  // Idle afterwards in every case.
  Result<NativeRecordingStopped> stop();

  // The microphones (no monitors, no empty or repeated names), the default
  // one first.
  InputDeviceList list_input_devices();

  bool is_recording() const { return active_ != nullptr; }

  // Serves one command and sends its one reply; a reply whose receiver has
  // gone is dropped.
  void handle(RecorderCommand command);

 private:
  struct ActiveRecording;

  AudioInputHost& host_;
  std::unique_ptr<ActiveRecording> active_;
};

// The worker thread's body: creates the audio host on this thread, then
// serves commands until every sender is gone; then drops any recording and
// returns. When serving a command throws, the command's reply end and the
// queue's receiving end go away with the thread, so its caller and every
// later caller learn that the worker stopped.
void run_recorder_worker(Receiver<RecorderCommand> commands, const AudioInputFactory& make_host);

}  // namespace sevanto::native_recorder
