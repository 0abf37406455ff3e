// Registers launch_at_login_status and set_launch_at_login (asynchronous:
// their file work runs on the async runtime's blocking pool, which answers
// the call) and open_launch_at_login_settings (synchronous).
#pragma once

namespace sevanto {
class AsyncRuntime;
class CommandTable;
}  // namespace sevanto

namespace sevanto::links {
class ExternalOpener;
}  // namespace sevanto::links

namespace sevanto::autostart {

// `opener` and `runtime` must outlive the table.
void add_autostart_commands(CommandTable& table, links::ExternalOpener& opener, AsyncRuntime& runtime);

}  // namespace sevanto::autostart
