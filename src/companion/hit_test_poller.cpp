#include "companion/hit_test_poller.h"

#include <utility>

namespace sevanto::companion {
namespace {

// NaN compares unequal to everything, itself included: a change.
bool same_location(const PointerLocation& a, const PointerLocation& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

bool HitTestSchedule::asks(const std::optional<PointerLocation>& location) {
  if (location) last_read_ = location;
  if (!posted_any_ || !last_post_had_location_ || !location) return true;
  if (!last_posted_ || !same_location(*location, *last_posted_)) return true;
  if (unchanged_polls_ >= kUnchangedPollsBeforeHeartbeat) return true;
  ++unchanged_polls_;
  return false;
}

std::optional<PointerLocation> HitTestSchedule::last_read() const { return last_read_; }

int HitTestSchedule::polls_before_heartbeat() const {
  if (!posted_any_ || !last_post_had_location_ || !last_posted_ || !last_read_) return 0;
  if (!same_location(*last_read_, *last_posted_)) return 0;
  return kUnchangedPollsBeforeHeartbeat - unchanged_polls_ + 1;
}

void HitTestSchedule::heartbeat_due() { unchanged_polls_ = kUnchangedPollsBeforeHeartbeat; }

void HitTestSchedule::posted(const std::optional<PointerLocation>& location) {
  posted_any_ = true;
  last_posted_ = last_read_;
  unchanged_polls_ = 0;
  last_post_had_location_ = location.has_value();
}

HitTestPoller::HitTestPoller(PointerSource& pointer, PollClock& clock, StepPoster& poster, std::function<void()> step)
    : pointer_(pointer), clock_(clock), poster_(poster), shared_(std::make_shared<Shared>()) {
  shared_->step = std::move(step);
}

void HitTestPoller::run() {
  while (true) {
    const bool still = rest();
    if (shared_->stopped.load()) return;
    // Still since the last read, the pointer is where that read found it:
    // the heartbeat's step reads it again on the main thread anyway.
    if (!poll(still ? schedule_.last_read() : pointer_.read())) return;
  }
}

bool HitTestPoller::rest() {
  // While the pointer stands still, one wait covers every poll left up to
  // the heartbeat: the thread wakes once a second, not at every interval.
  // A move (or a source that cannot tell) ends the wait at once; the sleep
  // after it keeps a moving pointer to one poll per interval.
  const int polls = schedule_.polls_before_heartbeat();
  const bool after_heartbeat = std::exchange(stood_still_, false);
  if (polls > 1 && !shared_->stopped.load()) {
    // After a heartbeat that found it still, the main loop may keep the
    // heartbeats while this thread sleeps until a move (or stop): then the
    // pointer is polled as after any move.
    const bool rested_until_motion = after_heartbeat && rest_until_motion();
    if (!rested_until_motion && !pointer_.wait_for_motion(kInterval * polls)) {
      schedule_.heartbeat_due();
      stood_still_ = true;
      return true;
    }
  }
  clock_.sleep_for(kInterval);
  return false;
}

bool HitTestPoller::rest_until_motion() {
  const unsigned rest = shared_->rest_number.load();
  const bool handed = poster_.post_every(kHeartbeatPeriod, [shared = shared_, rest] {
    if (shared->stopped.load() || shared->rest_number.load() != rest) return false;
    // Like a posted step, it never runs while one waits in the queue.
    if (!shared->tick_pending.exchange(true)) {
      shared->step();
      shared->tick_pending.store(false);
    }
    return true;
  });
  if (!handed) return false;
  while (!shared_->stopped.load() && !pointer_.wait_for_motion(kLongestRest)) {
  }
  shared_->rest_number.fetch_add(1);
  return true;
}

void HitTestPoller::stop() {
  shared_->stopped.store(true);
  pointer_.wake();
}

bool HitTestPoller::poll_once() { return poll(pointer_.read()); }

bool HitTestPoller::poll(const std::optional<PointerLocation>& location) {
  if (!schedule_.asks(location)) return true;
  // A step still waits in the main thread's queue: it will read the pointer
  // itself, so this poll needs no second one.
  if (shared_->tick_pending.exchange(true)) return true;
  // The step holds the shared part, not the poller: it may still wait in the
  // main thread's queue after the poller is gone, and then does nothing.
  const bool posted = poster_.post([shared = shared_] {
    if (!shared->stopped.load()) shared->step();
    shared->tick_pending.store(false);
  });
  if (posted) schedule_.posted(location);
  return posted;
}

}  // namespace sevanto::companion
