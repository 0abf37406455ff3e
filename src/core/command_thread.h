// The one thread that runs synchronous commands: one at a time, in the order
// they arrive, so a long command (a transcription) never blocks the main
// thread's windows and menus. Thread-safe.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "core/executor.h"

namespace sevanto {

class CommandThread final : public Executor {
 public:
  CommandThread();
  // stop()s.
  ~CommandThread() override;
  CommandThread(const CommandThread&) = delete;
  CommandThread& operator=(const CommandThread&) = delete;

  // Jobs posted after stop() are dropped.
  void post(std::function<void()> job) override;
  // Waits for the running job to finish; jobs still queued are dropped (their
  // replies answer on their own). Idempotent; not from a job itself.
  void stop();
  // Whether no job is queued or running.
  bool idle();

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;  // guarded by mutex_
  bool stopping_ = false;                    // guarded by mutex_
  bool running_ = false;                     // guarded by mutex_
  std::thread thread_;
};

}  // namespace sevanto
