// The engine data roots: the folders where the on-device engine looks for
// model files, the selection file and its scratch folder, in order. New files
// go only under the first root. The roots do not follow SEVANTO_DATA_DIR.
//
// Every call builds the list afresh from the environment; nothing is created
// or cached. Thread-safe as long as nothing changes the environment meanwhile.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto::quorvel {

inline constexpr std::string_view kUnresolvedQuorvelDirText = "Unable to resolve Quorvel data directory.";

// In order, without repeats: $SEVANTO_QUORVEL_HOME when set and valid UTF-8
// (an empty value is the empty path: the working folder), "Sevanto/quorvel"
// in the user's application-data folder, ".sevanto/quorvel" in the home
// folder. Two candidates are the same root when their components are equal
// (repeated or trailing separators and interior "." make no difference;
// letter case and ".." do); the file system is not consulted.
std::vector<std::filesystem::path> quorvel_roots();

// The first root's "models" folder, or kUnresolvedQuorvelDirText without roots.
Result<std::filesystem::path> quorvel_models_dir();

// The first root's "work" folder, or kUnresolvedQuorvelDirText without roots.
Result<std::filesystem::path> quorvel_work_dir();

// Whether two paths name the same root by the rule above.
bool same_root(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace sevanto::quorvel
