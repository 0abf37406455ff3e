// Reading and replacing the small state files the core keeps (identifier,
// markers, caches). Thread-safe. Errors name the file and carry the system's
// text and kind: "Unable to read device-id.json: Is a directory.",
// "Unable to write device-id.json: Permission denied.", "Unable to create the
// folder /x/y: Not a directory.".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "base/result.h"

namespace sevanto::paths {

// The whole file's bytes, or the read error (a folder in the file's place
// fails with "... Is a directory.").
Result<std::string> read_whole_file(const std::filesystem::path& path);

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

}  // namespace sevanto::paths
