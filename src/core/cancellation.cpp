/*
 * Lets a source tell its tokens and registered callbacks that work is cancelled. They share one
 * State, whose mutex guards the flag and the callback map; cancelling sets the flag, then runs the
 * callbacks one by one on the cancelling thread. A child source is an ordinary callback registered
 * with its parent's token.
 */
#include "core/cancellation.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace sevanto {

namespace cancellation_internal {

struct State {
  std::mutex mutex;
  std::condition_variable callback_done;
  bool cancelled = false;
  std::uint64_t next_id = 1;
  std::map<std::uint64_t, std::function<void()>> callbacks;  // not yet run
  // Ids start at 1, so 0 can mean that no callback is running.
  std::uint64_t running_id = 0;                              // the callback being run, if any
  std::thread::id running_thread;
};

}  // namespace cancellation_internal

using cancellation_internal::State;

bool CancellationToken::is_cancelled() const {
  if (!state_) return false;
  std::lock_guard lock(state_->mutex);
  return state_->cancelled;
}

CancellationRegistration CancellationToken::on_cancel(std::function<void()> callback) const {
  if (!state_) return {};
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->cancelled) {
      const std::uint64_t id = state_->next_id++;
      state_->callbacks.emplace(id, std::move(callback));
      return CancellationRegistration(state_, id);
    }
  }
  // Already cancelled: the callback runs here on the caller's thread, after the lock is released,
  // and there is nothing left to unregister.
  callback();
  return {};
}

CancellationSource::CancellationSource() : state_(std::make_shared<State>()) {}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
  // The link holds only a weak reference: a parent that lives for the whole
  // process must not keep every child's state alive.
  std::weak_ptr<State> weak = state_;
  parent_link_ = std::make_unique<CancellationRegistration>(parent.on_cancel([weak] {
    if (std::shared_ptr<State> state = weak.lock()) {
      CancellationSource::cancel_state(*state);
    }
  }));
}

CancellationSource::~CancellationSource() { parent_link_.reset(); }

void CancellationSource::cancel() { cancel_state(*state_); }

void CancellationSource::cancel_state(State& state) {
  std::unique_lock lock(state.mutex);
  // A second cancel returns at once, even while the first is still running callbacks.
  if (state.cancelled) return;
  state.cancelled = true;
  state.running_thread = std::this_thread::get_id();
  // Looks up the first entry afresh each round, because a reset may erase entries while the lock
  // is released. No entry is added once the flag is set, so the loop ends.
  while (!state.callbacks.empty()) {
    auto first = state.callbacks.begin();
    std::function<void()> callback = std::move(first->second);
    state.running_id = first->first;
    state.callbacks.erase(first);
    // Released so that the callback may itself query the token, register or reset without
    // deadlocking on this mutex.
    lock.unlock();
    callback();
    lock.lock();
    state.running_id = 0;
    state.callback_done.notify_all();
  }
}

bool CancellationSource::is_cancelled() const {
  std::lock_guard lock(state_->mutex);
  return state_->cancelled;
}

CancellationRegistration::~CancellationRegistration() { reset(); }

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
  other.id_ = 0;
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    reset();
    state_ = std::move(other.state_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void CancellationRegistration::reset() {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  // Does nothing if cancellation has already taken the callback out of the map.
  state_->callbacks.erase(id_);
  // A callback running on another thread may still use what it captured:
  // wait for it, unless this is that thread.
  state_->callback_done.wait(lock, [&] {
    // With id 3 running on another thread, resetting 3 waits but resetting 4 does not. A callback
    // resetting its own registration would otherwise wait for itself forever.
    return state_->running_id != id_ || state_->running_thread == std::this_thread::get_id();
  });
  // Unlocks first, since dropping the last reference destroys the mutex.
  lock.unlock();
  state_.reset();
  id_ = 0;
}

}  // namespace sevanto
