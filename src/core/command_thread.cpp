/*
 * Runs posted jobs one after another on a single thread. post queues a job and wakes loop, which
 * runs it unlocked; stop sets the flag, empties the queue and joins.
 */
#include "core/command_thread.h"

#include <pthread.h>

namespace sevanto {

CommandThread::CommandThread() : thread_([this] { loop(); }) {}

CommandThread::~CommandThread() { stop(); }

void CommandThread::stop() {
  // Destroyed when stop returns, outside the lock, so a destructor that calls post or idle does
  // not deadlock.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void CommandThread::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool CommandThread::idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !running_;
}

void CommandThread::loop() {
  pthread_setname_np(pthread_self(), "commands");
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      // Set under the same lock as the pop, so idle() cannot miss a job taken but not yet started.
      running_ = true;
    }
    job();
    std::lock_guard lock(mutex_);
    running_ = false;
  }
}

}  // namespace sevanto
