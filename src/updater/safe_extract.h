// Unpacks a gzip-compressed tar archive into a folder without letting any
// entry land outside it. Thread-safe (no shared state); blocking.
#pragma once

#include <filesystem>

#include "base/result.h"

namespace sevanto::updater {

// Extracts `archive` into `target` (created when missing). Only regular
// files, folders and symbolic links whose target stays inside `target` are
// accepted; an entry with an absolute path, a ".." component, a hard link, a
// device file or a FIFO, an entry written through or over a link, or a link
// that resolves outside the folder (through any chain of links) ends the
// extraction with kIntegrity ("the update archive holds an unsafe entry:
// ../x."), leaving what was written so far for the caller to remove. Any
// write that does not succeed whole fails with the file and the system's
// reason ("Unable to write bin/sevanto: Write failed: No space left on
// device.").
// Permission bits are kept without set-user/group-id bits; owners are not.
Result<void> extract_archive_safely(const std::filesystem::path& archive, const std::filesystem::path& target);

}  // namespace sevanto::updater
