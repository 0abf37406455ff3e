// The shell's own commands that pages may invoke ("plugin:app|version", ...),
// checked against the access rules of the build-time configuration.
// Main thread only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shell/bridge_protocol.h"

namespace sevanto::shell {

class WebShell;
class AppWindow;

// Runs one shell command and answers its envelope. Commands outside the
// access rules are refused without running.
nlohmann::json run_shell_command(WebShell& shell, AppWindow& from, const BridgeCall& call);

// The refusal for a name that no table knows.
std::string command_not_found_text(std::string_view command);
// The refusal for a shell command the access rules do not grant.
std::string command_not_allowed_text(std::string_view command);

}  // namespace sevanto::shell
