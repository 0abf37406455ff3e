// The wire format of the command bridge between a page and the native core.
//
// A page posts the JSON text of {"cmd": "<name>", "args": {...}} and receives
// an envelope as JSON text (so the order of object keys survives the trip):
// {"ok": true, "value": <json>} or {"ok": false, "error": "<text>", "kind":
// "<kind>"}. The text is the user's, unchanged, so a reader of "error" alone
// sees every failure as before; "kind" names the ErrorKind for code that
// must tell failures apart (see error_kind_wire_name).
// Portable and thread-safe.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/outside_json.h"

namespace sevanto {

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
nlohmann::ordered_json error_envelope(const Error& error);

// The kind as the page reads it: the enumerator in lowerCamelCase without its
// "k" (kNotStarted -> "notStarted"). These names are a contract with the
// page; never rename one.
std::string_view error_kind_wire_name(ErrorKind kind);

// Whether a command belongs to the shell itself ("plugin:window|show") rather
// than to the application's own command table.
bool is_shell_command(std::string_view command);

// The refusal for a command name that no table knows.
std::string command_not_found_text(std::string_view command);
// The refusal for a shell command the access rules do not grant.
std::string command_not_allowed_text(std::string_view command);

}  // namespace sevanto
