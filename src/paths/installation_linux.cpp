/*
 * Derives the resource folders from the running executable's own link, so the prefix can be moved
 * without configuration.
 */
#include "paths/installation.h"

#include <system_error>

namespace sevanto::paths {

Result<std::filesystem::path> installation_share_dir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return errno_error("Unable to find Sevanto's executable", error.value());
  // "/opt/x/bin/sevanto" gives "/opt/x/share": one parent_path drops the file name, the other
  // "bin".
  return exe.parent_path().parent_path() / "share";
}

Result<std::filesystem::path> resource_dir() {
  Result<std::filesystem::path> share = installation_share_dir();
  if (!share) return share.failure();
  return *share / "sevanto";
}

}  // namespace sevanto::paths
