/*
 * Reads settings in layers: text, a number parsed from it, then milliseconds range-checked from
 * that. A failure below becomes nullopt above, so callers cannot tell unset from malformed.
 */
#include "core/environment.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace sevanto {

std::optional<std::string> environment_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<unsigned long long> environment_number(const char* name) {
  const std::optional<std::string> text = environment_text(name);
  if (!text) return std::nullopt;
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first non-digit: "12ms" yields 12 with end before the text's end, and
  // is refused.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

std::optional<std::chrono::milliseconds> environment_milliseconds(const char* name) {
  const std::optional<unsigned long long> ms = environment_number(name);
  using Rep = std::chrono::milliseconds::rep;
  // The upper bound keeps the cast to the signed count from going negative.
  if (!ms || *ms == 0 || *ms > static_cast<unsigned long long>(std::numeric_limits<Rep>::max())) return std::nullopt;
  return std::chrono::milliseconds(static_cast<Rep>(*ms));
}

}  // namespace sevanto
