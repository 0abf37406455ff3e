// Somewhere to run a job. Thread-safe; jobs posted to one executor from one
// thread run in the order posted unless the executor says otherwise.
#pragma once

#include <functional>

namespace sevanto {

class Executor {
 public:
  virtual ~Executor() = default;
  virtual void post(std::function<void()> job) = 0;
};

}  // namespace sevanto
