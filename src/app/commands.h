// The application's complete command table: every module's rows.
#pragma once

#include "app/command_table.h"

namespace sevanto {

// The table the dispatcher serves, with the desktop's real clipboard,
// keystroke tool and link opener.
CommandTable build_command_table();

}  // namespace sevanto
