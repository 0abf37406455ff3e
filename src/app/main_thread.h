// Runs jobs on the main thread (the GTK event loop). Thread-safe: called on
// the main thread the job runs at once, from other threads it is posted.
#pragma once

#include "app/executor.h"

namespace sevanto {

class MainThreadExecutor final : public Executor {
 public:
  void post(std::function<void()> job) override;
};

}  // namespace sevanto
