// Cancellation: a CancellationSource cancels once; CancellationTokens copied
// from it observe that. A source made with a parent token is cancelled with its
// parent too, so one source per command call, made from the application's
// lifecycle token, is cancelled when Sevanto quits. Everything here is
// thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace sevanto {

namespace cancellation_internal {
struct State;
}

class CancellationRegistration;

// Cheap to copy. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool is_cancelled() const;

  // Runs `callback` once when the source is cancelled: on the cancelling
  // thread, or at once on this thread when it already is. Destroying the
  // returned registration before then removes the callback; after it returns,
  // the callback is not running and will not run. The callback must not
  // destroy its own registration.
  [[nodiscard]] CancellationRegistration on_cancel(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<cancellation_internal::State> state) : state_(std::move(state)) {}
  std::shared_ptr<cancellation_internal::State> state_;
};

class CancellationSource {
 public:
  CancellationSource();
  // Cancelled as soon as `parent` is (at once when it already is).
  explicit CancellationSource(const CancellationToken& parent);
  ~CancellationSource();
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;

  // The first call runs every registered callback; later calls do nothing.
  void cancel();
  bool is_cancelled() const;
  CancellationToken token() const { return CancellationToken(state_); }

 private:
  static void cancel_state(cancellation_internal::State& state);

  std::shared_ptr<cancellation_internal::State> state_;
  std::unique_ptr<CancellationRegistration> parent_link_;
};

// Removes its callback when destroyed (waiting for it if it is running on
// another thread). Movable, not copyable.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  ~CancellationRegistration();
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;

 private:
  friend class CancellationToken;
  CancellationRegistration(std::shared_ptr<cancellation_internal::State> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  void reset();

  std::shared_ptr<cancellation_internal::State> state_;
  std::uint64_t id_ = 0;
};

}  // namespace sevanto
