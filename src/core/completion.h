// A one-shot callback for handing one value back across threads without a
// thread waiting for it. The handler runs once: with the value when the
// completion is called, or with nullopt when the completion is destroyed
// without having been called (the producer went away). Move-only; call it
// from one thread at a time.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace sevanto {

template <class T>
class Completion {
 public:
  using Handler = std::function<void(std::optional<T>)>;

  Completion() = default;
  explicit Completion(Handler handler) : handler_(std::move(handler)) {}
  ~Completion() { finish(std::nullopt); }
  Completion(Completion&& other) noexcept : handler_(std::exchange(other.handler_, nullptr)) {}
  Completion& operator=(Completion&& other) noexcept {
    if (this != &other) {
      finish(std::nullopt);
      handler_ = std::exchange(other.handler_, nullptr);
    }
    return *this;
  }
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;

  void operator()(T value) { finish(std::optional<T>(std::move(value))); }

 private:
  void finish(std::optional<T> value) {
    Handler handler = std::exchange(handler_, nullptr);
    if (handler) handler(std::move(value));
  }

  Handler handler_;
};

}  // namespace sevanto
