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
nlohmann::ordered_json run_shell_command(WebShell& shell, AppWindow& from, const BridgeCall& call);

}  // namespace sevanto::shell
