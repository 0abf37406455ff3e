/*
 * Hashes a byte stream in little-endian 8-byte blocks, mixing each full block into the state at
 * once. Up to 7 left-over bytes wait in the tail for the next update, and finish mixes them with
 * the length on a copy of the hasher.
 */
#include "clipboard/siphash.h"

#include <bit>

namespace sevanto::clipboard {
namespace {

void sip_round(std::uint64_t (&v)[4]) {
  v[0] += v[1];
  v[1] = std::rotl(v[1], 13);
  v[1] ^= v[0];
  v[0] = std::rotl(v[0], 32);
  v[2] += v[3];
  v[3] = std::rotl(v[3], 16);
  v[3] ^= v[2];
  v[0] += v[3];
  v[3] = std::rotl(v[3], 21);
  v[3] ^= v[0];
  v[2] += v[1];
  v[1] = std::rotl(v[1], 17);
  v[1] ^= v[2];
  v[2] = std::rotl(v[2], 32);
}

// Bytes from `count` up to 8 stay zero. Widening before the shift is needed, as a promoted int
// could not be shifted by 32 or more.
std::uint64_t load_le(const std::uint8_t* bytes, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

}  // namespace

// The initial state with k0 = k1 = 0 is the bare constant.
SipHash13::SipHash13()
    : v_{0x736f6d6570736575ULL, 0x646f72616e646f6dULL, 0x6c7967656e657261ULL, 0x7465646279746573ULL} {}

void SipHash13::compress(std::uint64_t block) {
  v_[3] ^= block;
  sip_round(v_);
  v_[0] ^= block;
}

// Between calls tail_size_ stays below 8. After 5 bytes, an update of 6 uses 3 to fill the tail,
// compresses it, and leaves 3.
void SipHash13::update(std::span<const std::uint8_t> bytes) {
  length_ += bytes.size();
  std::size_t pos = 0;
  if (tail_size_ > 0) {
    while (tail_size_ < 8 && pos < bytes.size()) tail_[tail_size_++] = bytes[pos++];
    if (tail_size_ < 8) return;
    compress(load_le(tail_, 8));
    tail_size_ = 0;
  }
  for (; pos + 8 <= bytes.size(); pos += 8) compress(load_le(bytes.data() + pos, 8));
  while (pos < bytes.size()) tail_[tail_size_++] = bytes[pos++];
}

void SipHash13::update_u64_le(std::uint64_t value) {
  std::uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  update(bytes);
}

std::uint64_t SipHash13::finish() const {
  SipHash13 state = *this;
  // The tail's 7 bytes at most leave the top byte free for the length: 11 bytes in total give 3
  // tail bytes below 0x0B.
  state.compress(load_le(tail_, tail_size_) | (length_ << 56));
  state.v_[2] ^= 0xff;
  for (int i = 0; i < 3; ++i) sip_round(state.v_);
  return state.v_[0] ^ state.v_[1] ^ state.v_[2] ^ state.v_[3];
}

}  // namespace sevanto::clipboard
