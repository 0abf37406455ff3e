// Launch at login: whether the desktop session starts Sevanto when the user
// logs in, and changing that. The registration is held by the system, never
// cached here: every call reads it again.
//
// On Linux the registration is the XDG autostart entry
// $XDG_CONFIG_HOME/autostart/<identifier>.desktop, which starts this
// executable with "--autostart". It counts as enabled only while the session
// would start it and it starts this executable (an entry left behind by an
// executable that moved counts as disabled, and enabling rewrites it).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto::links {
class ExternalOpener;
}

namespace sevanto::autostart {

// The JSON strings of the launch-at-login commands. Linux produces only
// enabled, disabled and unsupported; the others are shared with the
// platforms whose login-item services know them.
enum class LaunchAtLoginState {
  kEnabled,
  kDisabled,
  kRequiresApproval,
  kDisabledByWindows,
  kNeedsApplicationsFolder,
  kUnsupported,
};

// "enabled", "disabled", "requiresApproval", "disabledByWindows",
// "needsApplicationsFolder", "unsupported".
std::string_view to_text(LaunchAtLoginState state);

inline constexpr std::string_view kUnsupportedText =
    "Start at login needs a configuration folder. Set HOME or XDG_CONFIG_HOME and restart Sevanto.";
inline constexpr std::string_view kNotUtf8PathText =
    "Start at login cannot start Sevanto from a folder whose name is not valid UTF-8. Move Sevanto first.";
// GLib's launchers (and so the desktops' autostart) refuse an Exec path with
// "%" in it, however it is escaped: the entry would never start Sevanto.
inline constexpr std::string_view kPercentPathText =
    "Start at login cannot start Sevanto from a folder whose name contains \"%\". Move Sevanto first.";
inline constexpr std::string_view kChangeFailedText = "The login item could not be changed.";

// The path of the running executable, or the system's description of why it
// is unavailable.
Result<std::filesystem::path> current_exe_path();

// Everything that talks to the system. Thread-safe (each call works on the
// file system afresh); may block briefly on file I/O, so the commands call
// the first two on the async runtime's blocking pool.
namespace platform {

// kUnsupported when the configuration folder cannot be resolved; else
// kEnabled or kDisabled.
LaunchAtLoginState current_state();

// Enabling writes the autostart entry atomically unless it is already
// registered; disabling removes any entry of ours. A change that fails while
// the registration already shows the wanted outcome counts as success.
// Fails with kUnsupportedText, the system's description of why the
// executable's path is unavailable, kNotUtf8PathText, kPercentPathText, or
// the system's error text of the failed change (kChangeFailedText when there
// is none).
Result<void> set_enabled(bool enabled);
// The same for the executable at `exe` instead of the running one.
Result<void> set_enabled(bool enabled, const Result<std::filesystem::path>& exe);

// Creates the autostart folder and hands it to the desktop's file manager
// without waiting. Fails with kUnsupportedText or the system's description.
Result<void> open_system_settings(links::ExternalOpener& opener);

// Whether the system marked this launch as a login-item launch. Linux
// sessions do not: always false.
bool launched_as_login_item();

// The process's arguments as started, program name first.
std::vector<std::string> process_arguments();

}  // namespace platform
}  // namespace sevanto::autostart
