#include "companion/hit_test_poller.h"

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
  do {
    clock_.sleep_for(kInterval);
    wait_while_still();
  } while (!shared_->stopped.load() && poll_once());
}

void HitTestPoller::wait_while_still() {
  if (shared_->stopped.load()) return;
  // Also right after a step: a pointer still moving ends the wait at once,
  // and one standing still costs no second read. The sleep above stands for
  // one of the polls left.
  const int polls = schedule_.polls_before_heartbeat() - 1;
  if (polls <= 0) return;
  if (!pointer_.wait_for_motion(kInterval * polls)) schedule_.heartbeat_due();
}

void HitTestPoller::stop() {
  shared_->stopped.store(true);
  pointer_.wake();
}

bool HitTestPoller::poll_once() {
  const std::optional<PointerLocation> location = pointer_.read();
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
