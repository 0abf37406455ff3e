// Semantic versions ("1.4.2", "2.0.0-beta.3+build.7") as update manifests and
// the application's own version carry them, and their precedence.
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto::updater {

struct SemanticVersion {
  unsigned long long major = 0;
  unsigned long long minor = 0;
  unsigned long long patch = 0;
  std::vector<std::string> prerelease;  // dot-separated identifiers after "-"; build metadata is dropped
};

// Parses MAJOR.MINOR.PATCH with optional "-prerelease" and "+build" parts.
// Failure (kInvalidArgument): "<text> is not a semantic version.".
Result<SemanticVersion> parse_semantic_version(std::string_view text);

// Precedence: below zero when a < b, zero when equal, above zero when a > b.
// A prerelease ranks below its release; build metadata is ignored.
int compare_versions(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace sevanto::updater
