// The shell's own commands that pages may invoke ("plugin:app|version",
// "plugin:window|show", ...): rows of the one command table, run on the main
// thread and only where the configuration's access rules grant them.
#pragma once

#include "core/command_table.h"

namespace sevanto::shell {

class WebShell;

// `shell` must outlive the table.
void add_shell_commands(CommandTable& table, WebShell& shell);

}  // namespace sevanto::shell
