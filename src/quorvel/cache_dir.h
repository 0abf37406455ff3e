// The per-application local data folder that holds the engine's calibration
// files ("backend-profile.json", "benchmark.json"): the folder named after
// the application identifier in the user's application-data folder, the same
// folder the shell keeps its web-view data under. It is not an engine data
// root and does not follow SEVANTO_DATA_DIR.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace sevanto::quorvel {

inline constexpr std::string_view kUnknownPathText = "unknown path";

// The folder (not created), or kUnknownPathText when the user's folders
// cannot be determined. Reads the environment on every call; thread-safe as
// long as nothing changes the environment meanwhile.
Result<std::filesystem::path> cache_dir();

// The file `name` in cache_dir(), the folder created with its missing parents
// (mode 0777 less the umask). Fails with cache_dir()'s error or "Unable to
// create the folder {path}: {system's text}.".
Result<std::filesystem::path> cache_file(std::string_view name);

}  // namespace sevanto::quorvel
