/*
 * Builds the autostart entry's path and text. The executable's path passes through two layers of
 * escaping, first autostart_exec and then desktop_string_value, in the reverse of the order in
 * which a reader undoes them.
 */
#include "autostart/desktop_entry_linux.h"

#include "config/app_config.h"
#include "paths/user_folders.h"

namespace sevanto::autostart {

std::optional<std::filesystem::path> autostart_entry_path() {
  std::optional<std::filesystem::path> config_home = paths::user_config_home();
  if (!config_home) return std::nullopt;
  return *config_home / "autostart" / (std::string(config::identity().identifier) + ".desktop");
}

std::string autostart_exec(std::string_view exe_path) {
  // Always quoted: any of the many reserved characters (space, quotes, "$",
  // ";", "~", ...) would need it, and quoting a plain path is still correct.
  std::string exec = "\"";
  for (const char c : exe_path) {
    // Inside double quotes these four characters need a backslash: /a$b becomes "/a\$b", and the
    // file's own escaping then doubles that backslash.
    if (c == '"' || c == '`' || c == '$' || c == '\\') exec += '\\';
    exec += c;
    if (c == '%') exec += '%';
  }
  exec += "\" --autostart";
  return exec;
}

std::string desktop_string_value(std::string_view value) {
  std::string escaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    switch (value[i]) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      // Only a leading space needs the escape, because readers skip blanks after the "=".
      case ' ': escaped += i == 0 ? "\\s" : " "; break;
      default: escaped += value[i];
    }
  }
  return escaped;
}

std::string autostart_entry_text(std::string_view exe_path) {
  const config::Identity& identity = config::identity();
  // Values are escaped but the line ends are not, so a newline within a value cannot start a new
  // key.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + desktop_string_value(identity.product_name) + "\n"
         "Comment=" + desktop_string_value(identity.description) + "\n"
         "Exec=" + desktop_string_value(autostart_exec(exe_path)) + "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace sevanto::autostart
