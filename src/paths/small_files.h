// Reading and replacing the small state files the core keeps (identifier,
// markers, caches). Thread-safe. Errors name the file and carry the system's
// text and kind: "Unable to read device-id.json: Is a directory.",
// "Unable to write device-id.json: Permission denied.", "Unable to create the
// folder /x/y: Not a directory.".
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "base/result.h"

namespace sevanto::paths {

// The most a state file may hold; none of ours comes near it.
inline constexpr std::size_t kStateFileLimit = 1 << 20;

// The whole file's bytes, or the read error: a folder in the file's place
// fails with "... Is a directory.", anything else that is not a regular file
// (a named pipe, a link to /dev/zero) with "... it is not a regular file.",
// and a file larger than `max_bytes` with "... it is larger than N bytes.".
// Never blocks on a pipe and never reads more than `max_bytes`.
Result<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes = kStateFileLimit);

// Like read_whole_file, but a longer file answers its first `max_bytes`
// instead of failing: for system files of which only the beginning matters
// (/proc/cpuinfo of a machine with hundreds of processors).
Result<std::string> read_file_prefix(const std::filesystem::path& path, std::size_t max_bytes);

// Replaces `path` so that readers (and a crash) see either the old content
// or the complete new one, never a torn file. Creates the parent folders
// (mode 0777 less the umask), writes `bytes` to a new temporary file beside
// `path`, flushes it to disk (fsync) and renames it over `path`. The temporary file is named after the target's stem with a
// random part and the extension "tmp" ("device-id.3fa9c1.tmp"), so two
// writers of one file never share a temporary file: the last rename wins and
// each file is whole. The new file gets `mode` less the umask.
//
// On failure answers the write error and leaves no temporary file behind;
// the target is then unchanged.
Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                   mode_t mode = 0666);

// Replaces the content of the regular file at `path` in place, creating it
// (mode 0666 less the umask) when missing; the parent folder must exist.
// Never blocks on what stands there: a named pipe, a device or a folder in
// the file's place fails ("... it is not a regular file.", "... Is a
// directory.") and is left as it is.
Result<void> write_file_in_place(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sevanto::paths
