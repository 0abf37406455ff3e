// The process's async runtime: a small pool for asynchronous commands and
// timers, and a separate blocking pool for work that waits (recorder replies,
// file hashing), so waiting never starves the async tasks. Thread-safe.
#pragma once

#include <asio/thread_pool.hpp>
#include <atomic>
#include <functional>

#include "core/executor.h"

namespace sevanto {

class AsyncRuntime final : public Executor {
 public:
  // Thread counts: at least two each, so a 2-core machine still overlaps a
  // long task with short ones.
  AsyncRuntime();
  // stop()s.
  ~AsyncRuntime() override;
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;

  // Runs `job` as a task on the async pool; after stop() it is dropped
  // (destroyed) at once.
  void post(std::function<void()> job) override;
  // Runs `job` on the blocking pool; after stop() it is dropped at once.
  void post_blocking(std::function<void()> job);

  // Stops both pools and waits for their running jobs; jobs not yet started
  // are dropped. Idempotent; not from a job of the runtime itself.
  void stop();

  // For timers (asio::steady_timer) that fire on the async pool.
  asio::thread_pool::executor_type executor() { return tasks_.get_executor(); }

 private:
  std::atomic<bool> stopped_{false};
  asio::thread_pool tasks_;
  asio::thread_pool blocking_;
};

}  // namespace sevanto
