// The one thread that runs synchronous commands: one at a time, in the order
// they arrive, so a long command (a transcription) never blocks the main
// thread's windows and menus. Thread-safe.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app/executor.h"

namespace sevanto {

class CommandThread final : public Executor {
 public:
  CommandThread();
  // Finishes the running job; jobs still queued are dropped (their replies
  // answer on their own).
  ~CommandThread() override;
  CommandThread(const CommandThread&) = delete;
  CommandThread& operator=(const CommandThread&) = delete;

  void post(std::function<void()> job) override;

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;  // guarded by mutex_
  bool stopping_ = false;                    // guarded by mutex_
  std::thread thread_;
};

}  // namespace sevanto
