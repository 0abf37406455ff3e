/*
 * Forwards both reads to the paths helpers, which apply the cap and produce the errors.
 */
#include "quorvel/state_file.h"

#include "paths/small_files.h"

namespace sevanto::quorvel {

Result<std::string> read_state_file(const std::filesystem::path& path, std::size_t cap) {
  return paths::read_whole_file(path, cap);
}

Result<std::string> read_state_file_prefix(const std::filesystem::path& path, std::size_t cap) {
  return paths::read_file_prefix(path, cap);
}

}  // namespace sevanto::quorvel
