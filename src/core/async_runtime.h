// The process's async runtime: a small pool for asynchronous commands and
// timers, and a separate blocking pool for work that waits (recorder replies,
// file hashing), so waiting never starves the async tasks. Long engine work
// (the speech program, hashing a model) goes to the engine lane: on the
// blocking pool, one engine job at a time. Thread-safe.
#pragma once

#include <asio/strand.hpp>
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
  // Runs `job` on the blocking pool once every engine job posted before it
  // has ended: engine jobs run one at a time, in the order posted, and a
  // queued one holds no thread. After stop() it is dropped at once.
  void post_engine(std::function<void()> job);
  // The engine lane as an Executor (post() is post_engine()).
  Executor& engine_lane() { return engine_lane_; }

  // Stops both pools and waits for their running jobs; jobs not yet started
  // are dropped. Idempotent; not from a job of the runtime itself.
  void stop();

  // For timers (asio::steady_timer) that fire on the async pool.
  asio::thread_pool::executor_type executor() { return tasks_.get_executor(); }

 private:
  class EngineLane final : public Executor {
   public:
    explicit EngineLane(AsyncRuntime& runtime) : runtime_(runtime) {}
    void post(std::function<void()> job) override { runtime_.post_engine(std::move(job)); }

   private:
    AsyncRuntime& runtime_;
  };

  std::atomic<bool> stopped_{false};
  asio::thread_pool tasks_;
  asio::thread_pool blocking_;
  asio::strand<asio::thread_pool::executor_type> engine_;
  EngineLane engine_lane_{*this};
};

}  // namespace sevanto
