/*
 * Implements the text helpers, mostly on top of GLib's UTF-8 functions. Trimming decodes one code
 * point at a time and tests it, so its cuts fall between characters. Strings that GLib allocates
 * are copied into a std::string and freed before returning.
 */
#include "paths/text.h"

#include <glib.h>

#include <charconv>
#include <system_error>

namespace sevanto::paths {
namespace {

bool is_white_space(gunichar c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point at `pos` and its length in bytes; an invalid sequence
// answers one byte that is not white space.
std::pair<gunichar, std::size_t> code_point_at(std::string_view text, std::size_t pos) {
  const gunichar c = g_utf8_get_char_validated(text.data() + pos, static_cast<gssize>(text.size() - pos));
  // GLib answers -1 for an invalid sequence and -2 for an incomplete one; stepping a single byte
  // lets the scan pick up at the next valid character.
  if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return {0xFFFD, 1};
  return {c, static_cast<std::size_t>(g_unichar_to_utf8(c, nullptr))};
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  // begin at text.size() means no text found yet. For " a b ", begin becomes 1 and end moves to 2,
  // then 4, which leaves "a b".
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto [c, length] = code_point_at(text, pos);
    if (!is_white_space(c)) {
      if (begin == text.size()) begin = pos;
      end = pos + length;
    }
    pos += length;
  }
  return begin == text.size() ? std::string_view() : text.substr(begin, end - begin);
}

bool is_valid_utf8(std::string_view text) {
  // A nul byte inside the text makes it invalid too.
  return g_utf8_validate_len(text.data(), text.size(), nullptr) != FALSE;
}

std::optional<std::uint64_t> parse_unsigned_decimal(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1e3" stops at the "e", so the end test refuses it; a value beyond 64 bits comes back as an
  // error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string path_to_text(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
  std::string text(valid);
  g_free(valid);
  return text;
}

Result<std::string> file_uri(const std::filesystem::path& path) {
  std::error_code error;
  // g_filename_to_uri accepts absolute names only.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return fail(error.message());
  GError* uri_error = nullptr;
  gchar* uri = g_filename_to_uri(absolute.c_str(), nullptr, &uri_error);
  if (uri == nullptr) {
    std::string message = uri_error->message;
    g_error_free(uri_error);
    return fail(message);
  }
  std::string text(uri);
  g_free(uri);
  return text;
}

}  // namespace sevanto::paths
