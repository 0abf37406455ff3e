/*
 * Resolves the user's folders from environment variables; the data and config folders share one
 * rule, which falls back on the home folder.
 */
#include <cstdlib>
#include <string_view>

#include "paths/user_folders.h"

namespace sevanto::paths {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  // The view points into the environment itself, so it must be used before that changes.
  return value != nullptr ? value : "";
}

// The XDG variable when it holds an absolute path, else `fallback` under the
// home folder.
std::optional<std::filesystem::path> base_folder(const char* variable, const char* fallback) {
  std::filesystem::path value(environment(variable));
  // An empty path is not absolute, so an unset variable falls through just as "data/x" does.
  if (value.is_absolute()) return value;
  std::optional<std::filesystem::path> home = home_folder();
  if (!home) return std::nullopt;
  return *home / fallback;
}

}  // namespace

std::optional<std::filesystem::path> home_folder() {
  const std::string_view home = environment("HOME");
  if (home.empty()) return std::nullopt;
  return std::filesystem::path(home);
}

std::optional<std::filesystem::path> user_data_home() { return base_folder("XDG_DATA_HOME", ".local/share"); }

std::optional<std::filesystem::path> user_config_home() { return base_folder("XDG_CONFIG_HOME", ".config"); }

}  // namespace sevanto::paths
