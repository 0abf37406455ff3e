// Whether the application is ending. Set once, by "Quit" or by the update
// installer; while false, closing a window only hides it. Quitting also
// cancels every command call and background task that holds the lifecycle's
// cancellation token, so long work (a child program, a download) stops instead
// of holding the exit. Thread-safe; one for the process, owned by run().
#pragma once

#include <atomic>

#include "core/cancellation.h"

namespace sevanto {

class AppLifecycle {
 public:
  // Marks the application as quitting and cancels its work. Answers whether
  // this call was the one that started quitting.
  bool begin_quitting() {
    const bool first = !quitting_.exchange(true);
    if (first) cancellation_.cancel();
    return first;
  }
  bool is_quitting() const { return quitting_.load(); }
  CancellationToken cancellation() const { return cancellation_.token(); }

 private:
  std::atomic<bool> quitting_{false};
  CancellationSource cancellation_;
};

}  // namespace sevanto
