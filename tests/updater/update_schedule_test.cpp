#include "updater/update_schedule.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/async_runtime.h"
#include "updater/updater_settings.h"

namespace sevanto::updater {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Records when each check started and ended; each check takes `duration`,
// then reports that it ended (whatever it answered: here, as if it failed).
class RecordingChecks {
 public:
  explicit RecordingChecks(milliseconds duration) : duration_(duration) {}

  ScheduledCheck check() {
    return [this](std::function<void()> finished) {
      {
        std::lock_guard lock(mutex_);
        starts_.push_back(Clock::now());
      }
      changed_.notify_all();
      std::this_thread::sleep_for(duration_);
      {
        std::lock_guard lock(mutex_);
        ends_.push_back(Clock::now());
      }
      finished();
    };
  }

  std::vector<Clock::time_point> wait_for(std::size_t count, milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return starts_.size() >= count; });
    return starts_;
  }

  Clock::time_point first_end() {
    std::lock_guard lock(mutex_);
    return ends_.front();
  }

 private:
  milliseconds duration_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Clock::time_point> starts_;
  std::vector<Clock::time_point> ends_;
};

milliseconds between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration_cast<milliseconds>(b - a);
}

TEST(UpdateScheduleTest, ReleaseTimingIsFiveSecondsOrAMinuteThenDaily) {
  const UpdaterSettings settings = configured_updater_settings();
  EXPECT_EQ(settings.first_delay(false), std::chrono::seconds(5));
  EXPECT_EQ(settings.first_delay(true), std::chrono::seconds(60));
  EXPECT_EQ(settings.period, std::chrono::hours(24));
  EXPECT_TRUE(settings.schedule_enabled);
  EXPECT_TRUE(settings.manifest_url.starts_with("https://")) << settings.manifest_url;
  EXPECT_TRUE(settings.manifest_url.ends_with("/latest.json")) << settings.manifest_url;
}

TEST(UpdateScheduleTest, FirstCheckAfterTheDelayThenOnePerPeriodEvenWhenChecksFail) {
  AsyncRuntime runtime;
  RecordingChecks checks(milliseconds(20));
  const auto started = Clock::now();
  start_update_schedule(runtime.executor(), milliseconds(150), milliseconds(200), checks.check(), {});

  EXPECT_EQ(checks.wait_for(1, milliseconds(100)).size(), 0u) << "no check before the first delay";
  const auto starts = checks.wait_for(4, milliseconds(3000));
  ASSERT_GE(starts.size(), 4u);
  EXPECT_GE(between(started, starts[0]), milliseconds(150));
  // The ticks come every period from the end of the first check, its first
  // tick used up: check k starts at the k-th tick, never before it. A check
  // that starts late (a busy machine) moves no later one, so the grid is
  // measured from that end rather than from the check before.
  const auto first_end = checks.first_end();
  for (std::size_t k = 1; k < starts.size(); ++k) {
    const auto tick = first_end + milliseconds(200) * static_cast<int>(k);
    EXPECT_GE(starts[k], tick) << k;
    EXPECT_LE(between(tick, starts[k]), milliseconds(200)) << k;
  }
}

TEST(UpdateScheduleTest, CancellingStopsFurtherChecks) {
  AsyncRuntime runtime;
  RecordingChecks checks(milliseconds(0));
  CancellationSource quit;
  start_update_schedule(runtime.executor(), milliseconds(20), milliseconds(50), checks.check(), quit.token());
  ASSERT_EQ(checks.wait_for(1, milliseconds(2000)).size(), 1u);
  quit.cancel();
  const std::size_t seen = checks.wait_for(1, milliseconds(0)).size();
  EXPECT_LE(checks.wait_for(seen + 2, milliseconds(300)).size(), seen + 1) << "at most one already under way";

  RecordingChecks never(milliseconds(0));
  CancellationSource early;
  start_update_schedule(runtime.executor(), milliseconds(50), milliseconds(50), never.check(), early.token());
  early.cancel();
  EXPECT_TRUE(never.wait_for(1, milliseconds(200)).empty());
}

}  // namespace
}  // namespace sevanto::updater
