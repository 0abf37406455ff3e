// Reading JSON that comes from outside the app: server replies and state
// files. Copying, comparing and writing a JSON value recurse once per level
// of nesting, so a value a few thousand levels deep would overflow the stack
// wherever it went next (the bridge writes every answer out on the main
// thread). Such values are refused here, while parsing, which does not
// recurse. Thread-safe.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace sevanto {

// How deeply objects and lists may nest, in anything that reaches a page:
// the arguments a page sends and the values it gets back.
inline constexpr int kMaxJsonDepth = 64;

using JsonParseEvent = nlohmann::ordered_json::parse_event_t;
// Sees each parse event as nlohmann's parser callback does; answering false
// leaves that value out.
using JsonParseObserver = std::function<bool(int depth, JsonParseEvent event, nlohmann::ordered_json& value)>;

// The one JSON value of `text` (white space around it allowed), or none when
// `text` is not JSON, is not valid UTF-8, or nests objects and lists more
// than kMaxJsonDepth levels deep.
std::optional<nlohmann::ordered_json> parse_outside_json(std::string_view text,
                                                         const JsonParseObserver& observer = nullptr);

}  // namespace sevanto
