/*
 * Parses state files and converts single values. parse_strict_json follows the parser's events to
 * spot a repeated key, which the finished value can no longer show. The two helpers stand alone:
 * one reads a number as unsigned, the other writes a text as JSON.
 */
#include "quorvel/strict_json.h"

#include <set>
#include <string>
#include <vector>

#include "core/outside_json.h"

namespace sevanto::quorvel {

std::optional<nlohmann::ordered_json> parse_strict_json(std::string_view text) {
  using json = nlohmann::ordered_json;
  // A stack with one key set for each object still open, so a key repeats only within its own
  // object: {"a":{"a":1}} passes, {"a":1,"a":2} does not.
  std::vector<std::set<std::string>> open_objects;
  bool repeated_key = false;
  std::optional<json> parsed = parse_outside_json(
      text,
      [&](int, JsonParseEvent event, json& value) {
        switch (event) {
          case json::parse_event_t::object_start: open_objects.emplace_back(); break;
          case json::parse_event_t::object_end:
            if (!open_objects.empty()) open_objects.pop_back();
            break;
          case json::parse_event_t::key:
            if (!open_objects.empty() && !open_objects.back().insert(value.get<std::string>()).second) {
              repeated_key = true;
            }
            break;
          default: break;
        }
        // Returning false would make the parser drop the value; a repeat is only noted here and
        // judged once parsing is over.
        return true;
      });
  if (!parsed || repeated_key) return std::nullopt;
  return parsed;
}

std::optional<std::uint64_t> json_unsigned(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  // The library may hold a non-negative number as signed, for instance one built from an int, so
  // the sign is checked before the cast.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

std::string json_string(std::string_view text) {
  // The replace handler matters: by default dump throws on invalid UTF-8.
  return nlohmann::ordered_json(std::string(text))
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace sevanto::quorvel
