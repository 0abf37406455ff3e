// SHA-256 of a stream of bytes fed piece by piece, through OpenSSL's
// libcrypto, which uses the processor's SHA instructions where it has them
// (about five times the speed of a portable implementation): hashing a model
// file must keep up with the network and the disk.
//
// One Sha256 is used by one thread at a time; different ones are
// independent. Copying one copies its state (a hash of a prefix can be
// continued twice).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sevanto::digest {

class Sha256 {
 public:
  // The state of an empty input. Allocation failure throws std::bad_alloc.
  Sha256();
  ~Sha256();
  Sha256(const Sha256& other);
  Sha256& operator=(const Sha256& other);
  Sha256(Sha256&& other) noexcept;
  Sha256& operator=(Sha256&& other) noexcept;

  // Feeds the next bytes.
  void update(std::string_view bytes);
  // The digest of everything fed, as 64 lower-case hexadecimal digits; the
  // hasher then starts again from an empty input.
  std::string finish_hex();

  // The digest of `bytes` in one call.
  static std::string hex_of(std::string_view bytes);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace sevanto::digest
