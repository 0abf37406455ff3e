// Quitting waits for the command thread's work under way, for a while.
#include "app/settling_exit.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/app_fakes.h"

namespace sevanto {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SettlingExitTest : public ::testing::Test {
 protected:
  // Runs the main loop until the exit has been passed on (or 10 s); answers
  // how long that took. The loop never blocks: with no source left to wake
  // it, a blocking iteration would outlast the 10 s bound.
  Clock::duration run_until_exit() {
    const auto start = Clock::now();
    while (app_.lines().empty() && Clock::now() - start < 10s) {
      if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(1ms);
    }
    return Clock::now() - start;
  }

  testing::RecordingApp app_;
  // Declared before the command thread, so that a job still reading it has
  // ended (the thread joined) before it goes.
  std::atomic<bool> release_{false};
  CommandThread commands_;
};

TEST_F(SettlingExitTest, ExitsAtOnceWhenNothingIsUnderWay) {
  SettlingExit exit(app_, commands_);
  exit.exit(3);
  EXPECT_LT(run_until_exit(), 500ms);
  EXPECT_EQ(app_.lines(), std::vector<std::string>{"exit 3"});
}

TEST_F(SettlingExitTest, LetsRunningAndQueuedJobsFinish) {
  // A save still running and one queued behind it: ending the loop at once
  // would drop the second.
  std::atomic<int> saved{0};
  commands_.post([&] {
    std::this_thread::sleep_for(300ms);
    ++saved;
  });
  commands_.post([&] { ++saved; });
  SettlingExit exit(app_, commands_);
  exit.exit(0);
  exit.exit(1);  // a second request changes nothing
  run_until_exit();
  EXPECT_EQ(saved.load(), 2);
  EXPECT_EQ(app_.lines(), std::vector<std::string>{"exit 0"});
}

TEST_F(SettlingExitTest, GivesUpAfterItsLimit) {
  commands_.post([this] {
    while (!release_) std::this_thread::sleep_for(5ms);
  });
  SettlingExit exit(app_, commands_, 200ms);
  exit.exit(0);
  const auto waited = run_until_exit();
  EXPECT_GE(waited, 190ms);
  EXPECT_LT(waited, 2s);
  EXPECT_EQ(app_.lines(), std::vector<std::string>{"exit 0"});
  release_ = true;
}

}  // namespace
}  // namespace sevanto
