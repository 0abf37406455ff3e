/*
 * Resolves the application's own folder under the user's data home and the paths of files inside
 * it. cache_file builds on cache_dir and creates the folder.
 */
#include "quorvel/cache_dir.h"

#include <string>
#include <system_error>

#include "config/app_config.h"
#include "paths/text.h"
#include "paths/user_folders.h"

namespace sevanto::quorvel {

Result<std::filesystem::path> cache_dir() {
  std::optional<std::filesystem::path> data_home = paths::user_data_home();
  if (!data_home) return fail(std::string(kUnknownPathText));
  return *data_home / std::string(config::identity().identifier);
}

Result<std::filesystem::path> cache_file(std::string_view name) {
  Result<std::filesystem::path> folder = cache_dir();
  if (!folder) return folder.failure();
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  // A folder that already exists leaves the error clear, so repeated calls succeed.
  if (error) return errno_error("Unable to create the folder " + paths::path_to_text(*folder), error.value());
  return *folder / name;
}

}  // namespace sevanto::quorvel
