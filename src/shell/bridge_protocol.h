// The wire format of the command bridge between a page and the native core.
//
// A page posts the JSON text of {"cmd": "<name>", "args": {...}} and receives
// an envelope as JSON text (so the order of object keys survives the trip):
// {"ok": true, "value": <json>} or {"ok": false, "error": "<text>"}; the
// injected script turns the second into a rejection with the plain text.
// Portable and thread-safe.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/outside_json.h"

namespace sevanto::shell {

struct BridgeCall {
  std::string command;
  nlohmann::ordered_json args = nlohmann::ordered_json::object();
};

// How deeply arguments may nest (objects and lists within each other). Deeper
// ones are refused before anything is decoded: no command reads anything
// near this deep, and the parse of a page's 100,000 levels must not be tried.
// Values from servers and files are held to the same limit on their way in.
inline constexpr int kMaxArgumentDepth = kMaxJsonDepth;

// Reads one posted message. Fails when it is not an object with a text
// "cmd" and, when present, an object "args".
Result<BridgeCall> parse_bridge_message(const nlohmann::ordered_json& message);
// Reads one posted message from its JSON text; also fails when the text is not
// JSON or nests deeper than the message object plus kMaxArgumentDepth.
Result<BridgeCall> parse_bridge_message_text(std::string_view text);

// Whether the JSON text nests objects and lists deeper than `limit` levels
// (a scan of the text; strings are skipped). Meaningful for valid JSON only.
bool json_nests_deeper_than(std::string_view text, int limit);

nlohmann::ordered_json success_envelope(nlohmann::ordered_json value);
nlohmann::ordered_json error_envelope(std::string_view text);

// Whether a command belongs to the shell itself ("plugin:window|show") rather
// than to the application's own command table.
bool is_shell_command(std::string_view command);

// The refusal for a command name that no table knows.
std::string command_not_found_text(std::string_view command);
// The refusal for a shell command the access rules do not grant.
std::string command_not_allowed_text(std::string_view command);

// The script injected at document start into the top frame of a window: it
// defines window.__SEVANTO__ with the window's label and invoke(). invoke()
// turns its arguments into JSON text itself, so arguments that JSON cannot
// carry (a function, a symbol, a DOM node, a promise, a BigInt, a cycle)
// reject the call at once; texts with a lone UTF-16 surrogate carry U+FFFD
// in its place.
std::string bridge_script(std::string_view window_label, std::string_view handler_name);

}  // namespace sevanto::shell
