// SipHash-1-3 with both 64-bit keys zero: one compression round per 8-byte
// block, three finalisation rounds. The clipboard marker's content hash; fast
// enough to hash a whole decoded image, not meant to resist an attacker.
// Not thread-safe; one hasher per hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sevanto::clipboard {

class SipHash13 {
 public:
  SipHash13();

  // Appends bytes to the input; the pieces of several calls hash as if
  // they were one concatenated input.
  void update(std::span<const std::uint8_t> bytes);
  // Appends `value` as 8 bytes, least significant first.
  void update_u64_le(std::uint64_t value);
  // The hash of everything appended so far; the hasher may go on afterwards.
  std::uint64_t finish() const;

 private:
  void compress(std::uint64_t block);

  std::uint64_t v_[4];
  std::uint8_t tail_[8] = {};  // bytes not yet forming a whole block
  std::size_t tail_size_ = 0;
  std::uint64_t length_ = 0;  // total bytes appended; only its low byte is hashed
};

}  // namespace sevanto::clipboard
