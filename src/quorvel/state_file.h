// Reading the small files the engine keeps or consults (its JSON caches, the
// selection file, the system's /proc and /sys files) without trusting what
// lies at the path: a named pipe, a device or a link to /dev/zero in a
// file's place is refused at once instead of blocking the reader or filling
// its memory. Thread-safe.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/result.h"

namespace sevanto::quorvel {

// Generous for every file the engine reads this way (a few hundred bytes
// each), small enough that a huge file in their place costs nothing.
inline constexpr std::size_t kStateFileCap = std::size_t{1} << 20;

// The whole content of the regular file at `path` (links followed), through
// paths::read_whole_file: fails with "Unable to read {name}: {system's
// text}." when it cannot be opened or read, "Unable to read {name}: it is
// not a regular file." for anything else at the path (kInvalidArgument), and
// "Unable to read {name}: it is larger than {cap} bytes." (kInvalidArgument)
// past `cap`.
Result<std::string> read_state_file(const std::filesystem::path& path, std::size_t cap = kStateFileCap);

// Like read_state_file, but a longer file answers its first `cap` bytes
// instead of failing: for system files of which only the beginning matters
// (/proc/cpuinfo of a machine with hundreds of processors).
Result<std::string> read_state_file_prefix(const std::filesystem::path& path, std::size_t cap);

}  // namespace sevanto::quorvel
