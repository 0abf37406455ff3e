// Registers launch_at_login_status and set_launch_at_login (asynchronous:
// their file work runs on the async runtime's blocking pool) and
// open_launch_at_login_settings (synchronous).
#pragma once

#include <string_view>

namespace sevanto {
class CommandTable;
class ExternalOpener;
}  // namespace sevanto

namespace sevanto::autostart {

// The answer of set_launch_at_login when its blocking task ends without a
// result (the runtime is stopping).
inline constexpr std::string_view kBlockingTaskFailedText =
    "The launch-at-login change was interrupted before it finished. Try again.";

// `opener` must outlive the table; the application passes desktop_opener().
void add_autostart_commands(CommandTable& table, ExternalOpener& opener);

}  // namespace sevanto::autostart
