// SHA-256 digests (digest::Sha256), written as 64 lower-case hexadecimal digits.
// Thread-safe.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"

namespace sevanto::quorvel {

std::string sha256_hex(std::string_view bytes);

// Whether two hexadecimal digests are equal, letter case aside.
bool same_digest(std::string_view a, std::string_view b);

// The digest of the file's content, read in 1 MiB pieces. Fails with
// "Unable to read {path}: {system's text}." or, once `cancellation` is
// cancelled, kCancelled "Stopped reading {path}: the work was cancelled.".
Result<std::string> file_sha256(const std::filesystem::path& path, const CancellationToken& cancellation = {});

}  // namespace sevanto::quorvel
