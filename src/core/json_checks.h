// The value checks that the argument reader and the record reader share.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sevanto::json_checks {

// A whole number in [min, max]; floats (2.5, also 2.0 and 1e3) and texts are
// not whole numbers.
inline std::optional<std::int64_t> whole_number(const nlohmann::ordered_json& value, std::int64_t min,
                                                std::int64_t max) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    const std::uint64_t n = value.get<std::uint64_t>();
    if (max < 0 || n > static_cast<std::uint64_t>(max)) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  const std::int64_t n = value.get<std::int64_t>();
  if (n < min || n > max) return std::nullopt;
  return n;
}

// A list whose items are all texts.
inline std::optional<std::vector<std::string>> text_list(const nlohmann::ordered_json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> items;
  items.reserve(value.size());
  for (const nlohmann::ordered_json& item : value) {
    if (!item.is_string()) return std::nullopt;
    items.push_back(item.get<std::string>());
  }
  return items;
}

}  // namespace sevanto::json_checks
