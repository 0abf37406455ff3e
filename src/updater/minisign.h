// Minisign signatures (Ed25519), checked with libsodium: the signature over
// the file (algorithm "ED": over the file's BLAKE2b-512 digest; legacy "Ed":
// over the file itself) and the global signature over the trusted comment.
// Thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::updater {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

// `file_base64` is the base64 text of a whole minisign public-key file (its
// comment line and its key line), as the configuration holds it.
// Failure (kIntegrity): "the update signing key is not a minisign public key.".
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_base64);

// Verifies `file` against `signature_base64` (the base64 text of a whole
// .minisig file) and `key`. Reads the file once for "ED" signatures; a legacy
// "Ed" signature holds the file in memory, so a file larger than
// `max_file_bytes` is refused. Failures (kIntegrity), e.g.
// "the signature of sevanto.tar.gz does not match it.",
// "sevanto.tar.gz was signed with another key.".
Result<void> verify_minisign_file(const std::filesystem::path& file, std::string_view signature_base64,
                                  const MinisignPublicKey& key, std::size_t max_file_bytes);

}  // namespace sevanto::updater
