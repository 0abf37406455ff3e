// The companion hit-test poller: samples the pointer every 33 ms on its own
// thread and hands hit-test steps to the main thread, which alone touches the
// window. It posts a step when the pointer moved, when no position could be
// read, and about once a second (the 31st unchanged poll) while the pointer
// stands still; never more than one step waits at a time. While the pointer
// stands still and its source can tell when it moves, the poller sleeps until
// it moves or the heartbeat is due instead of polling, and the heartbeat's
// poll takes the position the last read found. Once a heartbeat has found it
// still, a main loop that keeps time runs the next heartbeats on its own
// timer while the poller thread sleeps until the pointer moves: a still
// pointer then wakes one thread a second, not two.
//
// Portable: the pointer, the clock and the main thread are interfaces, so the
// schedule runs under tests with a virtual clock.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace sevanto::companion {

struct PointerLocation {
  double x = 0;
  double y = 0;
};

// Reads the global pointer position; nullopt when it cannot be read. Called
// only on the poller thread.
class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual std::optional<PointerLocation> read() = 0;
  // Waits until the pointer may have moved, `limit` at most. Answers false
  // only when it is sure the pointer stood still that long. A source that
  // cannot tell answers true at once, and the poller keeps polling.
  virtual bool wait_for_motion(std::chrono::milliseconds /*limit*/) { return true; }
  // Ends a wait_for_motion() early; any thread.
  virtual void wake() {}
};

class PollClock {
 public:
  virtual ~PollClock() = default;
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

// Hands a step to the main thread. Answers false once the main loop has
// ended; the step is then dropped and the poller stops.
class StepPoster {
 public:
  virtual ~StepPoster() = default;
  virtual bool post(std::function<void()> step) = 0;
  // Runs `beat` on the main thread every `period` until it answers false.
  // Answers false when this main loop keeps no time; the poller then wakes
  // for every heartbeat itself. Called on the poller thread.
  virtual bool post_every(std::chrono::milliseconds /*period*/, std::function<bool()> /*beat*/) { return false; }
};

// Which polls ask for a step: every poll until the first step is posted or
// while the last posted step came from a poll without a position; otherwise
// a poll without a position, a position different from the last posted one
// (a NaN counts as different), or the 31st poll in a row without a change.
// Not thread-safe: the poller thread's own.
class HitTestSchedule {
 public:
  static constexpr int kUnchangedPollsBeforeHeartbeat = 30;

  // Whether this poll asks for a step. An unchanged poll that does not ask
  // counts towards the heartbeat.
  bool asks(const std::optional<PointerLocation>& location);
  // A step was posted for the poll that just asked.
  void posted(const std::optional<PointerLocation>& location);
  // Polls to come up to the one that asks for the heartbeat, that one
  // included; 0 unless the last poll found the pointer where it was at the
  // last posted step.
  int polls_before_heartbeat() const;
  // The pointer stood still for the polls that were left: the next
  // unchanged poll asks.
  void heartbeat_due();
  // The position of the most recent poll that had one.
  std::optional<PointerLocation> last_read() const;

 private:
  bool posted_any_ = false;
  bool last_post_had_location_ = false;
  std::optional<PointerLocation> last_read_;    // the most recent position read
  std::optional<PointerLocation> last_posted_;  // the position at the last posted step
  int unchanged_polls_ = 0;
};

class HitTestPoller {
 public:
  static constexpr std::chrono::milliseconds kInterval{33};
  // The main loop's heartbeats come every 31 intervals, as the poller's own.
  static constexpr std::chrono::milliseconds kHeartbeatPeriod =
      kInterval * (HitTestSchedule::kUnchangedPollsBeforeHeartbeat + 1);
  // How long one wait for motion lasts while the main loop keeps the
  // heartbeat; the wait starts again after it.
  static constexpr std::chrono::milliseconds kLongestRest{std::chrono::hours(1)};

  // `step` is the hit-test step; it runs on the main thread through `poster`.
  // All four must outlive the poller and every step it posted.
  HitTestPoller(PointerSource& pointer, PollClock& clock, StepPoster& poster, std::function<void()> step);

  // Rest (while the pointer stands still, until it moves or the heartbeat
  // is due), poll, maybe post, until posting fails or stop() was called.
  // Runs on the poller thread.
  void run();
  // Ends run() within one interval; steps still queued no longer run. Call
  // it on the thread that runs the steps (or before any was posted).
  void stop();
  // One poll (a read of the pointer) without the rest before it. Answers
  // false when posting failed.
  bool poll_once();

 private:
  // The pause before a poll; answers true when the pointer source saw it
  // stand still up to the heartbeat.
  bool rest();
  // Hands the heartbeats to the main loop and sleeps until the pointer moves
  // (or stop()); answers false, at once, when the main loop keeps no time.
  bool rest_until_motion();
  bool poll(const std::optional<PointerLocation>& location);

  PointerSource& pointer_;
  PollClock& clock_;
  StepPoster& poster_;
  HitTestSchedule schedule_;
  // The last rest ended in a heartbeat: the pointer stood still through it.
  bool stood_still_ = false;
  // The only state shared with the main thread.
  struct Shared {
    std::function<void()> step;
    // Set by the poller when it posts, cleared by the step after it ran.
    std::atomic<bool> tick_pending{false};
    std::atomic<bool> stopped{false};
    // Changes when the poller takes the heartbeat back from the main loop;
    // a main-loop heartbeat of an earlier rest then ends.
    std::atomic<unsigned> rest_number{0};
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace sevanto::companion
