// Registers request_permissions and open_permission_settings (both
// synchronous).
#pragma once

namespace sevanto {
class CommandTable;
}

namespace sevanto::permissions {

void add_permission_commands(CommandTable& table);

}  // namespace sevanto::permissions
