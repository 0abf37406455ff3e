/*
 * Finds response headers by name and carries a receiver's pause signal to the client. pause() only
 * sets a flag, while resume() clears it and then calls the registered wake-up.
 */
#include "http/http_response.h"

#include <algorithm>
#include <cctype>

namespace sevanto::http {

std::optional<std::string_view> ResponseHead::header(std::string_view name) const {
  for (const HttpHeader& header : headers) {
    const bool same = header.name.size() == name.size() &&
                      std::equal(name.begin(), name.end(), header.name.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
    if (same) return header.value;
  }
  return std::nullopt;
}

void BodyFlow::pause() { paused_.store(true); }

void BodyFlow::resume() {
  std::lock_guard lock(mutex_);
  // Cleared before the wake-up runs, so that a wake-up asking paused() sees false. It must not
  // call resume() or on_resume() here, as the mutex is not recursive.
  paused_.store(false);
  // Under the lock, so that once on_resume({}) returns no wake-up is running.
  if (wake_) wake_();
}

bool BodyFlow::paused() const { return paused_.load(); }

void BodyFlow::on_resume(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace sevanto::http
