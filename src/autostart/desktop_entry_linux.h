// The XDG autostart entry that starts Sevanto at login, written by the
// Desktop Entry rules: the Exec value quotes the executable's path, escapes
// the characters that are special inside quotes and doubles "%" (field
// codes); the file then escapes the value as a desktop-file string. Pure
// functions; thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sevanto::autostart {

// $XDG_CONFIG_HOME/autostart/<identifier>.desktop; none without a
// configuration folder.
std::optional<std::filesystem::path> autostart_entry_path();

// The Exec value as a desktop-file reader answers it (before field codes and
// quoting are undone): "\"<path>\" --autostart", with `"`, `` ` ``, `$` and
// `\` in the path escaped by a backslash and "%" doubled. `exe_path` must be
// valid UTF-8.
std::string autostart_exec(std::string_view exe_path);

// `value` escaped as a desktop-file string: "\\", "\n", "\t", "\r", and a
// leading space as "\s".
std::string desktop_string_value(std::string_view value);

// The whole entry for `exe_path` (valid UTF-8).
std::string autostart_entry_text(std::string_view exe_path);

}  // namespace sevanto::autostart
