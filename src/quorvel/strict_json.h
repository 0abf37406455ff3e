// Parsing the engine's JSON state files strictly: one JSON value, nothing
// after it but white space, and no object that names a key twice (a file
// that does counts as damaged, not as "the last one wins"). Thread-safe.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace sevanto::quorvel {

// The value, or none when `text` is not such a document (also when it is
// not valid UTF-8 or nests deeper than parse_outside_json allows).
std::optional<nlohmann::ordered_json> parse_strict_json(std::string_view text);

// A whole number in [0, 2^64), or none (fractions and 2.0 included).
std::optional<std::uint64_t> json_unsigned(const nlohmann::ordered_json& value);

// `text` as a JSON string, invalid UTF-8 replaced by U+FFFD.
std::string json_string(std::string_view text);

}  // namespace sevanto::quorvel
