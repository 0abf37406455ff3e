/*
 * Checks how work from other threads reaches the main thread, with the test thread in that role.
 * post_to_main_thread() queues a job that runs once the default GLib loop turns, and
 * call_on_main_thread() also waits for it. Nothing turns that loop by itself, so each test does it
 * at the point where jobs may run.
 */
#include "core/main_thread.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sevanto {
namespace {

using namespace std::chrono_literals;

// Runs the default main loop on this thread until `done` holds, for at most ten seconds.
bool run_main_loop_until(const std::function<bool()>& done) {
  const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
  while (!done() && g_get_monotonic_time() < deadline) {
    // Sleeps only when nothing was dispatched, which keeps the wait from spinning without slowing
    // down a full queue.
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(1ms);
  }
  // Asked once more, so a condition met just as the time ran out still counts.
  return done();
}

TEST(MainThreadTest, PostsFromOtherThreadsRunOnTheMainOneInOrder) {
  constexpr int kThreads = 4;
  constexpr int kPostsEach = 50;
  const std::thread::id main_thread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::thread::id> ran_on;
  std::vector<std::vector<int>> order(kThreads);
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPostsEach; ++i) {
        // t and i are copied because the job runs after the loop has moved on; the rest is
        // captured by reference and outlives the jobs.
        post_to_main_thread([&, t, i] {
          std::lock_guard lock(mutex);
          ran_on.push_back(std::this_thread::get_id());
          order[static_cast<std::size_t>(t)].push_back(i);
        });
      }
    });
  }
  // Joined before the loop turns, so all 4 * 50 = 200 jobs are queued before the first one runs.
  for (std::thread& poster : posters) poster.join();
  {
    // Nothing runs on the posting threads, nor before the loop runs.
    std::lock_guard lock(mutex);
    EXPECT_TRUE(ran_on.empty());
  }
  ASSERT_TRUE(run_main_loop_until([&] {
    std::lock_guard lock(mutex);
    return ran_on.size() == kThreads * kPostsEach;
  }));
  for (const std::thread::id& id : ran_on) EXPECT_EQ(id, main_thread);
  std::vector<int> in_order(kPostsEach);
  for (int i = 0; i < kPostsEach; ++i) in_order[static_cast<std::size_t>(i)] = i;
  // The order is checked for each poster alone; how the four mix is left open.
  for (const std::vector<int>& posted : order) EXPECT_EQ(posted, in_order);
}

TEST(MainThreadTest, APostFromTheRunningLoopRunsAtOnce) {
  bool outer_done = false;
  bool inner_ran_before_return = false;
  std::thread([&] {
    // Posted from another thread so that the outer job waits for the loop. The inner post is then
    // made while the loop is running it.
    post_to_main_thread([&] {
      bool inner = false;
      post_to_main_thread([&] { inner = true; });
      inner_ran_before_return = inner;
      outer_done = true;
    });
  }).join();
  ASSERT_TRUE(run_main_loop_until([&] { return outer_done; }));
  EXPECT_TRUE(inner_ran_before_return);
}

TEST(MainThreadTest, ACallWaitsForTheMainThreadOrGivesUpWithoutRunning) {
  const std::thread::id main_thread = std::this_thread::get_id();
  // Atomic because the main thread polls it while the caller is still running. The plain variables
  // are read only after join().
  std::atomic<bool> answered = false;
  bool ran = false;
  std::thread::id ran_on;
  std::thread caller([&] {
    EXPECT_TRUE(call_on_main_thread([&] {
      ran_on = std::this_thread::get_id();
      ran = true;
    }));
    answered = true;
  });
  ASSERT_TRUE(run_main_loop_until([&] { return answered.load(); }));
  caller.join();
  EXPECT_TRUE(ran);
  EXPECT_EQ(ran_on, main_thread);

  // No loop runs: the caller gives up, and the job never runs afterwards.
  bool late = false;
  // join() blocks the thread that would turn the loop, so the 50 ms pass without the job running.
  // Turning the loop afterwards gives a job left in the queue its chance to show up.
  std::thread([&] { EXPECT_FALSE(call_on_main_thread([&] { late = true; }, 50ms)); }).join();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_FALSE(late);
}

}  // namespace
}  // namespace sevanto
