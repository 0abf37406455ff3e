/*
 * Joins the user's application-data folder with a fixed subfolder and file name, failing when that
 * folder is unknown.
 */
#include "storage/database_path.h"

#include <string>

#include "paths/user_folders.h"

namespace sevanto::storage {

Result<std::filesystem::path> database_path() {
  std::optional<std::filesystem::path> data_home = paths::user_data_home();
  if (!data_home) return fail(std::string(kUnresolvedDataDirText));
  return *data_home / "Sevanto" / "local.sqlite3";
}

}  // namespace sevanto::storage
