// How often a window's page is reloaded after its web process ended (a crash,
// the out-of-memory killer) before Sevanto stops trying: a page that takes
// its process down again at once would otherwise reload for ever. Portable;
// not thread-safe (the main thread's own).
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

namespace sevanto::shell {

class ReloadBudget {
 public:
  using Clock = std::chrono::steady_clock;

  // At most `reloads` within any `window`.
  ReloadBudget(std::size_t reloads, std::chrono::seconds window) : reloads_(reloads), window_(window) {}

  // Whether a reload at `now` is still within the budget; counts it if so.
  bool take(Clock::time_point now) {
    while (!recent_.empty() && now - recent_.front() >= window_) recent_.pop_front();
    if (recent_.size() >= reloads_) return false;
    recent_.push_back(now);
    return true;
  }

 private:
  std::size_t reloads_;
  std::chrono::seconds window_;
  std::deque<Clock::time_point> recent_;
};

}  // namespace sevanto::shell
