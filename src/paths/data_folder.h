// The application data folder: where the core keeps its own small files (the
// install identifier, the restart marker, the graphics probe cache).
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace sevanto::paths {

inline constexpr std::string_view kUnresolvedDataFolderText = "Unable to resolve local data directory.";

// $SEVANTO_DATA_DIR when it is set, valid UTF-8 and not blank (white space
// only); the value is used untrimmed, and a relative value stays relative to
// the working folder. Otherwise "Sevanto" in the user's application-data
// folder; kUnresolvedDataFolderText when there is none. Reads the
// environment on every call and creates nothing; thread-safe as long as
// nothing changes the environment meanwhile.
Result<std::filesystem::path> sevanto_data_dir();

}  // namespace sevanto::paths
