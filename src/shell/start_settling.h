// When the start has settled: the first load of every window's page has
// finished. Portable; not thread-safe (the main thread's own).
#pragma once

#include <cstddef>
#include <vector>

namespace sevanto::shell {

class StartSettling {
 public:
  explicit StartSettling(std::size_t windows) : loaded_(windows, false), waiting_(windows) {}

  // The page of window `index` finished loading. True exactly once: when the
  // last window whose page had not loaded yet finishes. A page loaded again
  // (reloaded after its web process ended) or an unknown index changes nothing.
  bool page_loaded(std::size_t index) {
    if (index >= loaded_.size() || loaded_[index]) return false;
    loaded_[index] = true;
    return --waiting_ == 0;
  }

 private:
  std::vector<bool> loaded_;
  std::size_t waiting_;
};

}  // namespace sevanto::shell
