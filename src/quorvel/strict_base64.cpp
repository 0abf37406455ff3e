/*
 * Decodes in two stages over one lookup table: complete groups first, then the last group, which
 * alone may hold padding. The tail is collected in a 32-bit word filled from the top and then
 * checked for length, padding and leftover bits, in that order. The order matters, because the
 * first failing check decides the message. Decoded bytes are handed out only when every check has
 * passed.
 */
#include "quorvel/strict_base64.h"

#include <array>
#include <cstdint>

namespace sevanto::quorvel {
namespace {

// Symbol values run from 0 to 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t kInvalid = 0xFF;
constexpr char kPad = '=';

constexpr std::array<std::uint8_t, 256> make_table() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    // Where char is signed, a byte above 127 would become a negative index; the cast, here and in
    // value_of, prevents that.
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> kTable = make_table();

std::uint8_t value_of(char c) { return kTable[static_cast<unsigned char>(c)]; }

Error invalid_symbol(std::size_t offset, char c) {
  return fail(ErrorKind::kInvalidArgument, "Invalid symbol " + std::to_string(static_cast<unsigned char>(c)) +
                                               ", offset " + std::to_string(offset) + ".");
}

}  // namespace

Result<std::string> decode_standard_base64(std::string_view text) {
  const std::size_t remainder = text.size() % 4;
  // A padding sign or a valid symbol in this place is left to the tail loop and the length check
  // below.
  if (remainder == 1 && text.back() != kPad && value_of(text.back()) == kInvalid) {
    return invalid_symbol(text.size() - 1, text.back());
  }
  // Every complete group but the last, which may carry padding.
  std::size_t body = text.size() - remainder;
  // A text of whole groups keeps its last one back for the tail loop, since the "=" signs would be
  // invalid symbols here. Empty text has no group to keep back.
  if (remainder == 0 && body >= 4) body -= 4;

  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 3);
  for (std::size_t group = 0; group < body; group += 4) {
    std::uint32_t bits = 0;
    for (std::size_t i = group; i < group + 4; ++i) {
      const std::uint8_t value = value_of(text[i]);
      if (value == kInvalid) return invalid_symbol(i, text[i]);
      bits = bits << 6 | value;
    }
    // The four symbols fill 24 bits, and each cast keeps the low 8 of what is shifted down: "TWFu"
    // gives 19, 22, 5, 46 and so "Man".
    bytes += static_cast<char>(bits >> 16);
    bytes += static_cast<char>(bits >> 8);
    bytes += static_cast<char>(bits);
  }

  // The last group: up to four symbols, then padding only.
  std::uint32_t bits = 0;
  std::size_t symbols = 0;
  std::size_t padding = 0;
  std::size_t first_padding = 0;
  char last_symbol = 0;
  for (std::size_t i = body; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kPad) {
      // One symbol holds 6 bits, less than a byte, so padding cannot begin before the group's
      // third place.
      if (i - body < 2) return invalid_symbol(i, c);
      if (padding == 0) first_padding = i;
      ++padding;
      continue;
    }
    // The blame falls on the first padding sign, not on the symbol after it: "QQ=A" reports symbol
    // 61 at offset 2.
    if (padding > 0) return invalid_symbol(first_padding, kPad);
    const std::uint8_t value = value_of(c);
    if (value == kInvalid) return invalid_symbol(i, c);
    last_symbol = c;
    // The shifts are 26, 20, 14 and 8, so the first symbol sits at the top and the lowest 8 bits
    // stay zero.
    bits |= std::uint32_t{value} << (26 - 6 * symbols);
    ++symbols;
  }
  // A single symbol cannot make a byte: "QUJDQ" has body 4 and one symbol, which reports length 5.
  if (!text.empty() && symbols < 2) {
    return fail(ErrorKind::kInvalidArgument, "Invalid input length: " + std::to_string(body + symbols));
  }
  // "QQ" and "QQ=" fail here with sums of 2 and 3, while "QQ==" reaches 4.
  if ((padding + symbols) % 4 != 0) return fail(ErrorKind::kInvalidArgument, "Invalid padding");
  const std::size_t tail_bytes = symbols * 6 / 8;
  // Two, three or four symbols give 1, 2 or 3 bytes, and the mask covers all bits below them.
  // "QQ==" leaves none set and decodes to "A"; "QR==" leaves a 1 and reports symbol 82 at offset
  // 1. The shift is at most 24, within the word's width.
  const std::uint32_t unused = ~std::uint32_t{0} >> (tail_bytes * 8);
  if ((bits & unused) != 0) {
    return fail(ErrorKind::kInvalidArgument, "Invalid last symbol " +
                                                 std::to_string(static_cast<unsigned char>(last_symbol)) + ", offset " +
                                                 std::to_string(body + symbols - 1) + ".");
  }
  for (std::size_t i = 0; i < tail_bytes; ++i) bytes += static_cast<char>(bits >> (24 - 8 * i));
  return bytes;
}

}  // namespace sevanto::quorvel
