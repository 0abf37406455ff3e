/*
 * Checks the folder afresh on each call and answers none both when it cannot be resolved and when
 * nothing there is a directory.
 */
#include "quorvel/resource_folder.h"

#include <system_error>

#include "paths/installation.h"

namespace sevanto::quorvel {

std::optional<std::filesystem::path> application_resource_folder() {
  Result<std::filesystem::path> folder = paths::resource_dir();
  std::error_code error;
  if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
  return *folder;
}

}  // namespace sevanto::quorvel
