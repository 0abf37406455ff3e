#include "companion/hit_test_poller.h"

namespace sevanto {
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

void HitTestSchedule::posted(const std::optional<PointerLocation>& location) {
  posted_any_ = true;
  last_posted_ = last_read_;
  unchanged_polls_ = 0;
  last_post_had_location_ = location.has_value();
}

HitTestPoller::HitTestPoller(PointerSource& pointer, PollClock& clock, StepPoster& poster, std::function<void()> step)
    : pointer_(pointer), clock_(clock), poster_(poster), step_(std::move(step)) {}

void HitTestPoller::run() {
  do {
    clock_.sleep_for(kInterval);
  } while (poll_once());
}

bool HitTestPoller::poll_once() {
  const std::optional<PointerLocation> location = pointer_.read();
  if (!schedule_.asks(location)) return true;
  // A step still waits in the main thread's queue: it will read the pointer
  // itself, so this poll needs no second one.
  if (tick_pending_.exchange(true)) return true;
  const bool posted = poster_.post([this] {
    step_();
    tick_pending_.store(false);
  });
  if (posted) schedule_.posted(location);
  return posted;
}

}  // namespace sevanto
