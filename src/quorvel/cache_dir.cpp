#include "quorvel/cache_dir.h"

#include <string>

#include "config/app_config.h"
#include "paths/user_folders.h"

namespace sevanto::quorvel {

Result<std::filesystem::path> cache_dir() {
  std::optional<std::filesystem::path> data_home = paths::user_data_home();
  if (!data_home) return fail(std::string(kUnknownPathText));
  return *data_home / std::string(config::identity().identifier);
}

}  // namespace sevanto::quorvel
