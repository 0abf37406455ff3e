/*
 * Turns a page's message text into a command with its arguments, and results or errors into reply
 * envelopes. Text passes a nesting scan first, then the JSON parser, then the shape checks, and
 * the first failure ends the path with an invalid-argument error. The functions share no state.
 */
#include "core/bridge_protocol.h"

namespace sevanto {

Result<BridgeCall> parse_bridge_message(const nlohmann::ordered_json& message) {
  if (!message.is_object()) return fail(ErrorKind::kInvalidArgument, "A bridge message must be an object.");
  auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty()) {
    return fail(ErrorKind::kInvalidArgument, "A bridge message must name its command in \"cmd\".");
  }
  BridgeCall call{cmd->get<std::string>(), nlohmann::ordered_json::object()};
  // Missing and null arguments both leave the empty object set above, so a successful call carries
  // an object in either case.
  if (auto args = message.find("args"); args != message.end() && !args->is_null()) {
    if (!args->is_object()) {
      return fail(ErrorKind::kInvalidArgument, "The arguments of " + call.command + " must be an object.");
    }
    call.args = *args;
  }
  return call;
}

bool json_nests_deeper_than(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      // Counts before comparing: with limit 2, "[[" passes and the third bracket of "[[[" returns
      // at once, leaving the rest unread.
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

Result<BridgeCall> parse_bridge_message_text(std::string_view text) {
  // The extra level is the message object itself, which encloses the arguments. This scan has to
  // precede the parse, or the parser would meet the deep text first.
  if (json_nests_deeper_than(text, kMaxArgumentDepth + 1)) {
    return fail(ErrorKind::kInvalidArgument, "The arguments are nested more than " +
                                                 std::to_string(kMaxArgumentDepth) + " levels deep.");
  }
  // The false argument turns parse exceptions off; bad text yields a discarded value, tested next.
  const nlohmann::ordered_json message = nlohmann::ordered_json::parse(text, nullptr, false);
  if (message.is_discarded()) return fail(ErrorKind::kInvalidArgument, "A bridge message must be JSON text.");
  return parse_bridge_message(message);
}

nlohmann::ordered_json success_envelope(nlohmann::ordered_json value) {
  return {{"ok", true}, {"value", std::move(value)}};
}

nlohmann::ordered_json error_envelope(const Error& error) {
  return {{"ok", false}, {"error", error.message}, {"kind", std::string(error_kind_wire_name(error.kind))}};
}

std::string_view error_kind_wire_name(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kOther: return "other";
    case ErrorKind::kInvalidArgument: return "invalidArgument";
    case ErrorKind::kNotFound: return "notFound";
    case ErrorKind::kPermission: return "permission";
    case ErrorKind::kDisk: return "disk";
    case ErrorKind::kNetwork: return "network";
    case ErrorKind::kCancelled: return "cancelled";
    case ErrorKind::kTimeout: return "timeout";
    case ErrorKind::kIntegrity: return "integrity";
    case ErrorKind::kNotStarted: return "notStarted";
    case ErrorKind::kDisconnected: return "disconnected";
  }
  return "other";
}

bool is_shell_command(std::string_view command) { return command.starts_with("plugin:"); }

std::string command_not_found_text(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

std::string command_not_allowed_text(std::string_view command) {
  return std::string(command) + " not allowed";
}

}  // namespace sevanto
