// Standard base64 with padding, for building test inputs (recordings, payloads)
// independently of the encoders under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sevanto::testing {

// Encodes a byte string as base64 text, three bytes at a time packed into a 24-bit group and read
// back as four 6-bit indexes. A short last group is filled with zero bits and padded, so "M" gives
// "TQ==". The unsigned char casts keep bytes from 0x80 up from sign-extending over their
// neighbours. Empty input gives empty text.
inline std::string encode_base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return text;
}

}  // namespace sevanto::testing
