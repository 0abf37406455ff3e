#include "process/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace sevanto::process {

std::optional<std::filesystem::path> find_program(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::filesystem::path folder(rest.substr(0, colon));
    // An empty or relative entry would resolve against whatever folder we
    // happen to be in, which may hold anything.
    if (folder.is_absolute()) {
      const std::filesystem::path candidate = folder / name;
      struct stat metadata {};
      if (::stat(candidate.c_str(), &metadata) == 0 && S_ISREG(metadata.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace sevanto::process
