// An unbounded first-in-first-out queue between threads, in two ends: any
// number of Senders and one Receiver. The recorder's command queue and every
// command's one-shot reply travel through these.
//
// A Sender's send() fails once the Receiver is gone; the Receiver's receive()
// answers "closed" once every Sender is gone and the queue is empty, so a
// reply end dropped without a value is seen by the waiting side. Both ends are
// thread-safe; a Receiver is used by one thread at a time.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace sevanto::native_recorder {

namespace channel_internal {

template <class T>
struct Shared {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<T> queue;       // guarded by mutex
  std::size_t senders = 0;   // guarded by mutex
  bool receiver_alive = true;  // guarded by mutex
  bool woken = false;        // guarded by mutex
};

}  // namespace channel_internal

template <class T>
class Receiver;

template <class T>
class Sender {
 public:
  Sender() = default;
  Sender(const Sender& other) : shared_(other.shared_) { attach(); }
  Sender(Sender&& other) noexcept : shared_(std::move(other.shared_)) {}
  Sender& operator=(Sender other) noexcept {
    std::swap(shared_, other.shared_);
    return *this;
  }
  ~Sender() { detach(); }

  // Queues `value`, moving it only then. Answers false, leaving `value` with
  // the caller, when the Receiver is gone or this Sender is empty (moved
  // from).
  bool send(T&& value) {
    if (!shared_) return false;
    {
      std::lock_guard lock(shared_->mutex);
      if (!shared_->receiver_alive) return false;
      shared_->queue.push_back(std::move(value));
    }
    shared_->ready.notify_one();
    return true;
  }

 private:
  template <class U>
  friend std::pair<Sender<U>, Receiver<U>> make_channel();

  explicit Sender(std::shared_ptr<channel_internal::Shared<T>> shared) : shared_(std::move(shared)) { attach(); }

  void attach() {
    if (!shared_) return;
    std::lock_guard lock(shared_->mutex);
    ++shared_->senders;
  }
  void detach() {
    if (!shared_) return;
    bool last = false;
    {
      std::lock_guard lock(shared_->mutex);
      last = --shared_->senders == 0;
    }
    if (last) shared_->ready.notify_all();
    shared_.reset();
  }

  std::shared_ptr<channel_internal::Shared<T>> shared_;
};

template <class T>
class Receiver {
 public:
  Receiver() = default;
  Receiver(Receiver&&) noexcept = default;
  Receiver& operator=(Receiver&&) noexcept = default;
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  ~Receiver() {
    if (!shared_) return;
    std::deque<T> dropped;
    {
      std::lock_guard lock(shared_->mutex);
      shared_->receiver_alive = false;
      dropped.swap(shared_->queue);
    }
    // Values still queued (with any reply ends inside them) go here, outside
    // the lock.
  }

  // Waits without a time limit for the next value. Answers nullopt once every
  // Sender is gone and nothing is left to take. Each time the queue's waker
  // has been called meanwhile, runs `on_wake` (outside the lock) and goes on
  // waiting.
  std::optional<T> receive(const std::function<void()>& on_wake = {}) {
    std::unique_lock lock(shared_->mutex);
    for (;;) {
      if (shared_->woken) {
        shared_->woken = false;
        if (on_wake) {
          lock.unlock();
          on_wake();
          lock.lock();
        }
        continue;
      }
      if (!shared_->queue.empty()) {
        T value = std::move(shared_->queue.front());
        shared_->queue.pop_front();
        return value;
      }
      if (shared_->senders == 0) return std::nullopt;
      shared_->ready.wait(lock);
    }
  }

  // A function, callable from any thread at any time (also after the
  // Receiver is gone, when it does nothing), that makes the waiting
  // receive() run its `on_wake` once more.
  std::function<void()> waker() const {
    return [weak = std::weak_ptr<channel_internal::Shared<T>>(shared_)] {
      if (auto shared = weak.lock()) {
        {
          std::lock_guard lock(shared->mutex);
          shared->woken = true;
        }
        shared->ready.notify_all();
      }
    };
  }

 private:
  template <class U>
  friend std::pair<Sender<U>, Receiver<U>> make_channel();

  explicit Receiver(std::shared_ptr<channel_internal::Shared<T>> shared) : shared_(std::move(shared)) {}

  std::shared_ptr<channel_internal::Shared<T>> shared_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
  auto shared = std::make_shared<channel_internal::Shared<T>>();
  return {Sender<T>(shared), Receiver<T>(shared)};
}

}  // namespace sevanto::native_recorder
