#include "paths/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sevanto::paths {
namespace {

using namespace std::string_view_literals;

TEST(TextTest, TrimsUnicodeWhiteSpaceOnly) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {"", ""},
      {"word", "word"},
      {" \t\n\v\f\rword \t\n\v\f\r", "word"},
      {"  two words  ", "two words"},  // white space inside stays
      {" \t\r\n ", ""},
      // Every white-space code point beyond ASCII, alone and around text.
      {"\u0085a\u0085", "a"},
      {"\u00a0a\u00a0", "a"},
      {"\u1680a\u1680", "a"},
      {"\u2000a\u200a", "a"},
      {"\u2028a\u2029", "a"},
      {"\u202fa\u205f", "a"},
      {"\u3000a\u3000", "a"},
      {"\u00a0\u2000\u3000", ""},
      // Look-alikes that are not white space stay.
      {"\u200ba\u200b", "\u200ba\u200b"},  // zero-width space
      {"\ufeffa", "\ufeffa"},              // byte-order mark
      {"\u0084a\u0086", "\u0084a\u0086"},  // the controls beside U+0085
      {"\x1f" "a\x1f", "\x1f" "a\x1f"},
      // Bytes that are not valid UTF-8 are text, also a lone piece of a
      // white-space sequence (U+00A0 is C2 A0).
      {" \xff ", "\xff"},
      {"\xc2 a", "\xc2 a"},
      {"a\xa0", "a\xa0"},
      {"\xe3\x80 a", "\xe3\x80 a"},  // U+3000 cut short
      {" a\0b "sv, "a\0b"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trim_white_space(c.text), c.trimmed) << c.text;
  }
}

TEST(TextTest, ValidUtf8RefusesEveryMalformedClass) {
  const struct {
    std::string_view name;
    std::string_view text;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "plain text", true},
      {"two bytes", "\xc2\x80 \xdf\xbf", true},              // U+0080, U+07FF
      {"three bytes", "\xe0\xa0\x80 \xef\xbf\xbf", true},    // U+0800, U+FFFF
      {"four bytes", "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", true},  // U+10000, U+10FFFF
      {"beside the surrogates", "\xed\x9f\xbf \xee\x80\x80", true},  // U+D7FF, U+E000
      // Overlong: a shorter form exists.
      {"overlong NUL", "\xc0\x80", false},
      {"overlong two bytes", "\xc1\xbf", false},
      {"overlong three bytes", "\xe0\x9f\xbf", false},
      {"overlong four bytes", "\xf0\x8f\xbf\xbf", false},
      {"overlong slash", "\xe0\x80\xaf", false},
      // UTF-16 surrogates, alone and as a pair.
      {"high surrogate", "\xed\xa0\x80", false},
      {"low surrogate", "\xed\xbf\xbf", false},
      {"surrogate pair", "\xed\xa0\xbd\xed\xb8\x80", false},
      // Past U+10FFFF.
      {"U+110000", "\xf4\x90\x80\x80", false},
      {"lead F5", "\xf5\x80\x80\x80", false},
      {"five bytes", "\xf8\x88\x80\x80\x80", false},
      {"six bytes", "\xfc\x84\x80\x80\x80\x80", false},
      {"byte FF", "\xff", false},
      // Truncated: the text ends, or another character starts, too soon.
      {"two bytes cut", "a\xc3", false},
      {"three bytes cut", "a\xe2\x82", false},
      {"four bytes cut", "a\xf0\x9f\x98", false},
      {"cut before ASCII", "\xe2\x82" "a", false},
      {"cut before a lead", "\xc3\xc3\xa9", false},
      // Stray continuation bytes.
      {"lone continuation", "\x80", false},
      {"continuation inside", "a\xbf" "b", false},
      {"one too many", "\xc3\xa9\xa9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.name;
  }
}

}  // namespace
}  // namespace sevanto::paths
