#include <system_error>

#include "quorvel/resource_folder.h"

namespace sevanto::quorvel {

std::optional<std::filesystem::path> application_resource_folder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  std::filesystem::path folder = executable.parent_path().parent_path() / "share" / "sevanto";
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}

}  // namespace sevanto::quorvel
