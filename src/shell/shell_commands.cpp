/*
 * Answers a bridge call for the application's version, name or identifier out of the configured
 * identity, wrapping the text in a success envelope and refusals in error envelopes.
 */
#include "shell/shell_commands.h"

#include "config/app_config.h"

namespace sevanto::shell {

std::string command_not_found_text(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

std::string command_not_allowed_text(std::string_view command) {
  return std::string(command) + " not allowed";
}

nlohmann::json run_shell_command(WebShell& /*shell*/, AppWindow& /*from*/, const BridgeCall& call) {
  // Checked before the name is looked at: a command without permission reads as not allowed even
  // when it does not exist.
  if (!config::is_shell_command_allowed(call.command)) {
    return error_envelope(command_not_allowed_text(call.command));
  }
  const config::Identity& identity = config::identity();
  if (call.command == "plugin:app|version") return success_envelope(std::string(identity.version));
  if (call.command == "plugin:app|name") return success_envelope(std::string(identity.product_name));
  if (call.command == "plugin:app|identifier") return success_envelope(std::string(identity.identifier));
  return error_envelope(command_not_found_text(call.command));
}

}  // namespace sevanto::shell
