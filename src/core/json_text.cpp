#include "core/json_text.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

std::string dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of a word's eight bytes is below `limit` (at most 0x80).
constexpr bool has_byte_below(std::uint64_t word, std::uint8_t limit) {
  return ((word - kEveryByte * limit) & ~word & kHighBits) != 0;
}

constexpr bool has_byte(std::uint64_t word, char c) {
  return has_byte_below(word ^ (kEveryByte * static_cast<std::uint8_t>(c)), 1);
}

constexpr bool is_plain(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

// Printable ASCII other than the quote and the backslash: written as it is.
// Eight bytes at a time, since a recording's base64 runs to megabytes.
bool needs_no_escaping(std::string_view text) {
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & kHighBits) != 0 || has_byte_below(word, 0x20) || has_byte(word, '"') || has_byte(word, '\\')) {
      return false;
    }
  }
  for (; at < text.size(); ++at) {
    if (!is_plain(static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

// Room for what follows a long string in an answer (its other keys), so
// that the text is not copied again to grow.
constexpr std::size_t kRoomAfterString = 4096;

void append_string(std::string& out, const std::string& text) {
  if (!needs_no_escaping(text)) {
    out += dumped(json(text));
    return;
  }
  if (out.capacity() - out.size() < text.size() + 2) out.reserve(out.size() + text.size() + kRoomAfterString);
  out += '"';
  out += text;
  out += '"';
}

void append_value(std::string& out, const json& value) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
      if (!first) out += ',';
      first = false;
      append_string(out, item.key());
      out += ':';
      append_value(out, item.value());
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const json& item : value) {
      if (!first) out += ',';
      first = false;
      append_value(out, item);
    }
    out += ']';
  } else if (value.is_string()) {
    append_string(out, value.get_ref<const std::string&>());
  } else {
    out += dumped(value);
  }
}

}  // namespace

std::string compact_json_text(const nlohmann::ordered_json& value) {
  std::string out;
  append_value(out, value);
  return out;
}

}  // namespace sevanto
