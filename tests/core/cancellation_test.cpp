/*
 * Follows a cancellation from a CancellationSource through its token to the registered callbacks,
 * and from a parent source down to its child. A callback stays registered as long as its
 * CancellationRegistration lives, so the tests control its removal by scope or by reset.
 */
#include "core/cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace sevanto {
namespace {

TEST(CancellationTest, ACallbackRunsOnceWhenTheSourceOrItsParentCancels) {
  for (bool cancel_parent : {false, true}) {
    CancellationSource parent;
    CancellationSource child(parent.token());
    int runs = 0;
    CancellationRegistration registration = child.token().on_cancel([&] { ++runs; });
    EXPECT_FALSE(child.token().is_cancelled());
    if (cancel_parent) {
      parent.cancel();
    } else {
      child.cancel();
    }
    // The source is already cancelled, directly or through its parent, so this call must not run
    // the callback again.
    child.cancel();
    EXPECT_EQ(runs, 1) << cancel_parent;
    EXPECT_TRUE(child.token().is_cancelled());
    // Cancelling passes downwards only: a cancelled child leaves its parent untouched.
    EXPECT_EQ(parent.is_cancelled(), cancel_parent);
  }
}

TEST(CancellationTest, LateRegistrationsRunAtOnceAndRemovedOnesNever) {
  CancellationSource source;
  int runs = 0;
  { CancellationRegistration removed = source.token().on_cancel([&] { runs += 10; }); }
  source.cancel();
  CancellationRegistration late = source.token().on_cancel([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  // A default token never cancels.
  CancellationToken never;
  CancellationRegistration none = never.on_cancel([&] { runs += 100; });
  EXPECT_FALSE(never.is_cancelled());
  EXPECT_EQ(runs, 1);
}

TEST(CancellationTest, RemovingARegistrationWaitsForItsRunningCallback) {
  CancellationSource source;
  // The main thread waits for this flag before the reset; an earlier reset could remove the
  // callback before it ran, and finished would stay false.
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  auto registration = std::make_unique<CancellationRegistration>(source.token().on_cancel([&] {
    started = true;
    // Keeps the callback running long enough that a reset which did not wait would return before
    // finished is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    finished = true;
  }));
  std::thread canceller([&] { source.cancel(); });
  while (!started) std::this_thread::yield();
  registration.reset();  // must not return while the callback still runs
  EXPECT_TRUE(finished);
  canceller.join();
}

TEST(CancellationTest, AChildOutlivedByItsParentLeavesNothingBehind) {
  CancellationSource parent;
  { CancellationSource child(parent.token()); }
  parent.cancel();  // the child's link is gone: nothing dangles
  SUCCEED();
}

}  // namespace
}  // namespace sevanto
