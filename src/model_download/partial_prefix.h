// Rebuilding the SHA-256 state of the bytes a partial download already holds,
// so an attempt can continue the file instead of fetching it again. Blocking
// (reads the whole file): run it on the runtime's blocking pool. Thread-safe.
#pragma once

#include <cstdint>
#include <filesystem>

#include "digest/sha256.h"

namespace sevanto::model_download {

struct PartialPrefix {
  digest::Sha256 digest;  // over exactly `bytes` bytes, in file order
  std::uint64_t bytes = 0;
};

// Reads the file in 1 MiB pieces. Never fails: a missing or unopenable file,
// a link and anything but a regular file (never read: a FIFO would hang, a
// link would lend us the user's file) give an empty state and 0; a read error removes the file (a failure to
// remove it is ignored) and gives the same.
PartialPrefix hash_partial_prefix(const std::filesystem::path& path);

}  // namespace sevanto::model_download
