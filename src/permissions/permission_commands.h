// Registers request_permissions and open_permission_settings (both
// synchronous).
#pragma once

namespace sevanto {
class CommandTable;
}
namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::permissions {

// The settings programs start through `runner`, which must outlive the table.
void add_permission_commands(CommandTable& table, process::ProcessRunner& runner);

}  // namespace sevanto::permissions
