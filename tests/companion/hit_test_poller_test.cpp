#include "companion/hit_test_poller.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "companion/hit_test.h"

namespace sevanto::companion {
namespace {

using std::chrono::milliseconds;
using Location = std::optional<PointerLocation>;

// Sleeping only moves virtual time on.
class VirtualClock final : public PollClock {
 public:
  void sleep_for(milliseconds duration) override { now += duration; }
  milliseconds now{0};
};

// The pointer as a function of virtual time.
class ScriptedPointer final : public PointerSource {
 public:
  ScriptedPointer(VirtualClock& clock, std::function<Location(milliseconds)> at) : clock_(clock), at_(std::move(at)) {}
  Location read() override { return at_(clock_.now); }

 private:
  VirtualClock& clock_;
  std::function<Location(milliseconds)> at_;
};

// The main loop: runs each step as soon as it is posted, or keeps it queued
// while `hold_steps` is set; it has ended (posting fails) after `ends_at`.
class VirtualMainLoop final : public StepPoster {
 public:
  VirtualMainLoop(VirtualClock& clock, milliseconds ends_at) : clock_(clock), ends_at_(ends_at) {}

  bool post(std::function<void()> step) override {
    if (clock_.now > ends_at_) return false;
    posted_at.push_back(clock_.now.count());
    queued_.push_back(std::move(step));
    if (!hold_steps) run_queued();
    return true;
  }
  void run_queued() {
    while (!queued_.empty()) {
      auto step = std::move(queued_.front());
      queued_.pop_front();
      step();
    }
  }

  // With `keeps_time`, it also runs repeating beats when run_timers() is told the time.
  bool post_every(milliseconds period, std::function<bool()> beat) override {
    if (!keeps_time) return false;
    timers_.push_back({clock_.now + period, period, std::move(beat)});
    return true;
  }
  void run_timers(milliseconds now) {
    for (Timer& timer : timers_) {
      while (timer.beat && timer.next <= now) {
        timer.next += timer.period;
        beats_at.push_back(now.count());
        if (!timer.beat()) timer.beat = nullptr;
      }
    }
  }
  int live_timers() const {
    int live = 0;
    for (const Timer& timer : timers_) live += timer.beat != nullptr;
    return live;
  }

  bool hold_steps = false;
  bool keeps_time = false;
  std::vector<long> posted_at;  // virtual milliseconds
  std::vector<long> beats_at;   // when a timer's beat ran, virtual milliseconds

 private:
  VirtualClock& clock_;
  milliseconds ends_at_;
  std::deque<std::function<void()>> queued_;
  struct Timer {
    milliseconds next;
    milliseconds period;
    std::function<bool()> beat;
  };
  std::vector<Timer> timers_;
};

struct PollerRun {
  explicit PollerRun(std::function<Location(milliseconds)> pointer_at, milliseconds ends_at = milliseconds(3300))
      : pointer(clock, std::move(pointer_at)), loop(clock, ends_at) {}

  VirtualClock clock;
  ScriptedPointer pointer;
  VirtualMainLoop loop;
  int steps_run = 0;
  HitTestPoller poller{pointer, clock, loop, [this] { ++steps_run; }};
};

// Poll n happens at 33 n ms.
std::vector<long> at_polls(std::initializer_list<long> polls) {
  std::vector<long> times;
  for (long n : polls) times.push_back(33 * n);
  return times;
}

TEST(HitTestPollerTest, StandingStillPostsAHeartbeatEvery31Polls) {
  PollerRun run([](milliseconds) { return Location(PointerLocation{640, 400}); });
  run.poller.run();
  EXPECT_EQ(run.loop.posted_at, at_polls({1, 32, 63, 94}));
  EXPECT_EQ(run.steps_run, 4);
}

TEST(HitTestPollerTest, EveryMoveAsksForAStep) {
  PollerRun run([](milliseconds t) { return Location(PointerLocation{static_cast<double>(t.count() / 100), 5}); },
                milliseconds(700));
  run.poller.run();
  // The pointer moves every 100 ms; between moves the polls stay quiet.
  EXPECT_EQ(run.loop.posted_at, at_polls({1, 4, 7, 10, 13, 16, 19}));
}

TEST(HitTestPollerTest, PollsWithoutAPositionAlwaysAsk) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::function<Location(milliseconds)> pointer;
    std::vector<long> posts;
  } cases[] = {
      {"unreadable", [](milliseconds) { return Location(); }, at_polls({1, 2, 3, 4, 5, 6})},
      {"NaN never equals itself", [nan](milliseconds) { return Location(PointerLocation{nan, 1}); },
       at_polls({1, 2, 3, 4, 5, 6})},
      // The first readable poll after unreadable ones asks; then the heartbeat.
      {"readable from 100 ms",
       [](milliseconds t) { return t.count() < 100 ? Location() : Location(PointerLocation{1, 1}); },
       at_polls({1, 2, 3, 4, 35})},
  };
  for (const auto& c : cases) {
    const milliseconds ends_at(c.posts.size() == 6 ? 200 : 1200);
    PollerRun run(c.pointer, ends_at);
    run.poller.run();
    EXPECT_EQ(run.loop.posted_at, c.posts) << c.what;
  }
}

TEST(HitTestPollerTest, AtMostOneStepWaits) {
  PollerRun run([](milliseconds t) { return Location(PointerLocation{static_cast<double>(t.count()), 0}); });
  run.loop.hold_steps = true;
  for (int i = 0; i < 10; ++i) {
    run.clock.sleep_for(HitTestPoller::kInterval);
    ASSERT_TRUE(run.poller.poll_once());
  }
  EXPECT_EQ(run.loop.posted_at.size(), 1u) << "moving polls must not queue a second step";
  run.loop.run_queued();
  EXPECT_EQ(run.steps_run, 1);
  run.clock.sleep_for(HitTestPoller::kInterval);
  ASSERT_TRUE(run.poller.poll_once());
  EXPECT_EQ(run.loop.posted_at.size(), 2u) << "the step cleared the pending flag";
}

TEST(HitTestPollerTest, APollSkippedWhileAStepWaitsKeepsItsCount) {
  PollerRun run([](milliseconds) { return Location(PointerLocation{3, 3}); }, milliseconds(10'000));
  run.loop.hold_steps = true;
  for (int poll = 1; poll <= 40; ++poll) {  // 1 posts; 2-31 count; 32-40 ask but a step waits
    run.clock.sleep_for(HitTestPoller::kInterval);
    ASSERT_TRUE(run.poller.poll_once());
  }
  EXPECT_EQ(run.loop.posted_at, at_polls({1}));
  run.loop.run_queued();
  run.clock.sleep_for(HitTestPoller::kInterval);
  ASSERT_TRUE(run.poller.poll_once());
  EXPECT_EQ(run.loop.posted_at, at_polls({1, 41})) << "the heartbeat is still due after the step ran";
}

TEST(HitTestPollerTest, StopsWhenTheMainLoopHasEnded) {
  int reads = 0;
  PollerRun run(
      [&reads](milliseconds) {
        ++reads;
        return Location();
      },
      milliseconds(100));
  run.poller.run();  // returns: posting failed
  EXPECT_EQ(run.loop.posted_at, at_polls({1, 2, 3}));
  EXPECT_EQ(reads, 4) << "the poll whose post failed is the last";
}

// A pointer source that can tell motion: its wait ends at the next change
// of position (found by scanning virtual time), or after the limit.
class MotionAwarePointer final : public PointerSource {
 public:
  MotionAwarePointer(VirtualClock& clock, std::function<Location(milliseconds)> at) : clock_(clock), at_(std::move(at)) {}
  Location read() override {
    ++reads;
    return at_(clock_.now);
  }
  bool wait_for_motion(milliseconds limit) override {
    const Location here = at_(clock_.now);
    for (milliseconds t = clock_.now + milliseconds(1); t <= clock_.now + limit; t += milliseconds(1)) {
      if (while_waiting) while_waiting(t);
      const Location there = at_(t);
      if (there->x != here->x || there->y != here->y) {
        clock_.now = t;
        return true;
      }
    }
    clock_.now += limit;
    return false;
  }
  int reads = 0;
  // Told each virtual millisecond that passes in a wait (the main loop runs meanwhile).
  std::function<void(milliseconds)> while_waiting;

 private:
  VirtualClock& clock_;
  std::function<Location(milliseconds)> at_;
};

TEST(HitTestPollerTest, WaitsForMotionWhileThePointerStandsStill) {
  const struct {
    const char* what;
    std::function<Location(milliseconds)> pointer;
    milliseconds ends_at;
    std::vector<long> posts;
    int reads;
  } cases[] = {
      // The heartbeat comes when it would with polling; the pointer is read
      // once only, as the heartbeat's own step reads it on the main thread.
      {"still", [](milliseconds) { return Location(PointerLocation{640, 400}); }, milliseconds(3300),
       at_polls({1, 32, 63, 94}), 1},
      // A move ends the wait; its poll comes one interval later (a pointer
      // that keeps moving is polled once an interval), and the heartbeat
      // counts from its step.
      {"moves at 1 s",
       [](milliseconds t) { return Location(PointerLocation{t < milliseconds(1000) ? 1.0 : 2.0, 1}); },
       milliseconds(2100), {33, 1033, 1033 + 31 * 33}, 2},
      {"keeps moving", [](milliseconds t) { return Location(PointerLocation{static_cast<double>(t.count()), 1}); },
       milliseconds(200), {33, 67, 101, 135, 169}, 6},
  };
  for (const auto& c : cases) {
    VirtualClock clock;
    MotionAwarePointer pointer(clock, c.pointer);
    VirtualMainLoop loop(clock, c.ends_at);
    HitTestPoller poller(pointer, clock, loop, [] {});
    poller.run();
    EXPECT_EQ(loop.posted_at, c.posts) << c.what;
    EXPECT_EQ(pointer.reads, c.reads) << c.what;
  }
}

// Once a heartbeat has found the pointer still, the main loop's timer runs
// the heartbeats and the poller thread only waits for motion: a move takes
// the heartbeat back, a stop ends both.
TEST(HitTestPollerTest, AMainLoopThatKeepsTimeRunsTheHeartbeatsOfAStillPointer) {
  const struct {
    const char* what;
    std::function<Location(milliseconds)> pointer;
    bool stops_at_third_beat;
    std::vector<long> posts;
    std::vector<long> beats;
    int steps;
  } cases[] = {
      // Still until 5 s: the poller's own heartbeat at poll 32, then the
      // main loop's every 1023 ms; the move at 5 s is polled 33 ms later and
      // the beat due at 5148 ms finds the heartbeat taken back.
      {"moves at 5 s",
       [](milliseconds t) { return Location(PointerLocation{t < milliseconds(5000) ? 640.0 : 1.0, 400}); }, false,
       {33, 1056, 5033}, {2079, 3102, 4125, 5148}, 6},
      // The beat after the stop ends the timer without a step.
      {"stopped while resting", [](milliseconds) { return Location(PointerLocation{640, 400}); }, true, {33, 1056},
       {2079, 3102, 4125, 5148}, 5},
  };
  for (const auto& c : cases) {
    VirtualClock clock;
    MotionAwarePointer pointer(clock, c.pointer);
    VirtualMainLoop loop(clock, milliseconds(5500));
    loop.keeps_time = true;
    int steps = 0;
    HitTestPoller poller(pointer, clock, loop, [&] { ++steps; });
    pointer.while_waiting = [&](milliseconds now) {
      loop.run_timers(now);
      if (c.stops_at_third_beat && loop.beats_at.size() == 3) poller.stop();
    };
    poller.run();
    loop.run_timers(clock.now + HitTestPoller::kHeartbeatPeriod);
    EXPECT_EQ(loop.posted_at, c.posts) << c.what;
    EXPECT_EQ(loop.beats_at, c.beats) << c.what;
    EXPECT_EQ(steps, c.steps) << c.what;
    EXPECT_EQ(loop.live_timers(), 0) << c.what << ": the main loop's heartbeats ended";
    EXPECT_EQ(pointer.reads, c.posts.size() == 3 ? 2 : 1) << c.what << ": the thread did not poll the still pointer";
  }
}

// The poller, the step and the main loop together: a pointer passes over a
// 300 x 104 window at (100, 100) and stands still in it for a while.
TEST(HitTestPollerTest, PointerEventsAndHeartbeatsOverTime) {
  auto pointer_at = [](milliseconds t) {
    if (t < milliseconds(500) || t >= milliseconds(2500)) return Location(PointerLocation{20, 20});
    return Location(PointerLocation{150, 150});
  };
  VirtualClock clock;
  ScriptedPointer pointer(clock, pointer_at);
  VirtualMainLoop loop(clock, milliseconds(3600));
  CompanionHitState state;
  set_hit_shapes(state, {HitCircle{50, 50, 40}}, false);
  std::vector<std::pair<long, bool>> events;
  int steps = 0;
  HitTestPoller poller(pointer, clock, loop, [&] {
    ++steps;
    const Location global = pointer.read();
    const HitTestChanges changes = hit_test_step(state, {global->x - 100, global->y - 100, 300, 104, 1});
    if (changes.pointer_inside) events.emplace_back(clock.now.count(), *changes.pointer_inside);
  });
  poller.run();
  // Enters at poll 16 (528 ms), leaves at poll 76 (2508 ms); in between
  // a heartbeat step every 31 polls, with no event.
  EXPECT_EQ(events, (std::vector<std::pair<long, bool>>{{528, true}, {2508, false}}));
  EXPECT_EQ(loop.posted_at, at_polls({1, 16, 47, 76, 107}));
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(state.ignoring_mouse.load()) << "off the circle at the end";
}

}  // namespace
}  // namespace sevanto::companion
