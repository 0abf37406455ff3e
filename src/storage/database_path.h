// Where the history database lives: the file "local.sqlite3" in the folder
// "Sevanto" under the user's application-data folder. It does not follow
// SEVANTO_DATA_DIR, which moves only the application data folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace sevanto::storage {

inline constexpr std::string_view kUnresolvedDataDirText = "Unable to resolve local data directory";

// The database file's path, or kUnresolvedDataDirText when the user's
// application-data folder cannot be determined. Reads the environment on
// every call; creates nothing. Thread-safe as long as nothing changes the
// environment meanwhile.
Result<std::filesystem::path> database_path();

}  // namespace sevanto::storage
