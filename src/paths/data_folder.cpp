/*
 * Picks the data folder from the environment, an explicit override before the user's data home,
 * without checking that it exists.
 */
#include "paths/data_folder.h"

#include <cstdlib>
#include <string>

#include "paths/text.h"
#include "paths/user_folders.h"

namespace sevanto::paths {

Result<std::filesystem::path> sevanto_data_dir() {
  // The null test comes first because both text helpers need a real string.
  if (const char* value = std::getenv("SEVANTO_DATA_DIR");
      value != nullptr && is_valid_utf8(value) && !trim_white_space(value).empty()) {
    return std::filesystem::path(value);
  }
  std::optional<std::filesystem::path> data_home = user_data_home();
  if (!data_home) return fail(std::string(kUnresolvedDataFolderText));
  return *data_home / "Sevanto";
}

}  // namespace sevanto::paths
