// The main thread runs the GTK event loop; windows, the clipboard and the X
// connection belong to it. These functions hand work to it from any thread.
#pragma once

#include <chrono>
#include <functional>

#include "core/executor.h"

namespace sevanto {

// Runs `job` on the thread that runs the default main loop: at once when
// called on that thread while it runs the loop, otherwise queued to the
// loop (never run on the calling thread, also before the loop starts or
// after it ends). Thread-safe.
void post_to_main_thread(std::function<void()> job);

// How long the main loop may take to start a job before a waiting caller
// gives up. Only a loop that has ended (the application is quitting) or
// hangs should ever reach it.
inline constexpr std::chrono::milliseconds kMainThreadStartLimit{10'000};

// Runs `job` on the main loop's thread and returns when it has finished; on
// that thread itself it runs at once. Answers false, without ever running
// `job`, when the loop did not start it within `start_limit`. Thread-safe.
bool call_on_main_thread(const std::function<void()>& job,
                         std::chrono::milliseconds start_limit = kMainThreadStartLimit);

// post_to_main_thread as an Executor.
class MainThreadExecutor final : public Executor {
 public:
  void post(std::function<void()> job) override { post_to_main_thread(std::move(job)); }
};

}  // namespace sevanto
