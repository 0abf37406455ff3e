/*
 * Pins down which base64 texts the strict decoder takes and which error it reports for the rest. A
 * table covers padding, foreign symbols, lengths and leftover bits, with exact texts and offsets
 * counted from zero. A second test sends generated bytes through an independent encoder and back.
 */
#include "quorvel/strict_base64.h"

#include <gtest/gtest.h>

#include <string>

#include "support/base64.h"

namespace sevanto::quorvel {
namespace {

struct Case {
  const char* name;
  std::string text;
  std::string expected;  // the bytes, or the error text when `fails`
  bool fails = false;
};

TEST(StrictBase64Test, DecodesCanonicalTextAndNamesTheFirstProblem) {
  // Offsets show the order of the checks. "a\nGsbG8=\n" has 9 characters, one more than two
  // groups, and its last is no symbol, so offset 8 is named before the line break at offset 1. In
  // "aGVsb" the lone fifth character is a valid symbol, so the length is reported instead. In
  // "aB==" the B stands for 1, whose low four bits belong to no byte and must be zero.
  const Case cases[] = {
      {"empty", "", ""},
      {"one padding", "aGVsbG8=", "hello"},
      {"no padding needed", "aGVsbG8h", "hello!"},
      {"two padding", "aGk=", "hi"},
      {"missing padding", "aGVsbG8", "Invalid padding", true},
      {"missing double padding", "aGk", "Invalid padding", true},
      {"line break inside", "aGVs\nbG8=", "Invalid symbol 10, offset 4.", true},
      {"line break at the end", "aGVsbG8=\n", "Invalid symbol 10, offset 8.", true},
      {"a lone trailing byte is reported before earlier ones", "a\nGsbG8=\n", "Invalid symbol 10, offset 8.", true},
      {"one symbol too many", "aGVsb", "Invalid input length: 5", true},
      {"padding after a complete group", "aGVsbG8==", "Invalid symbol 61, offset 7.", true},
      {"padding inside the text", "aGk=aGk=", "Invalid symbol 61, offset 3.", true},
      {"padding first", "=AAA", "Invalid symbol 61, offset 0.", true},
      {"padding after one symbol", "A===", "Invalid symbol 61, offset 1.", true},
      {"a symbol after padding", "AA=A", "Invalid symbol 61, offset 2.", true},
      {"leftover bits", "aB==", "Invalid last symbol 66, offset 1.", true},
      {"leftover bits of three symbols", "aGl=", "Invalid last symbol 108, offset 2.", true},
      {"url-safe alphabet", "aGVs-G8=", "Invalid symbol 45, offset 4.", true},
      {"a byte beyond ASCII", "aGVs\xC3\xA9G8=", "Invalid symbol 195, offset 4.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<std::string> decoded = decode_standard_base64(c.text);
    if (c.fails) {
      ASSERT_FALSE(decoded);
      EXPECT_EQ(decoded.error(), c.expected);
      EXPECT_EQ(decoded.error_kind(), ErrorKind::kInvalidArgument);
    } else {
      ASSERT_TRUE(decoded) << decoded.error();
      EXPECT_EQ(*decoded, c.expected);
    }
  }
}

TEST(StrictBase64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  // Since 7 is odd, i * 7 passes through all 256 byte values in each run of 256. Three runs put
  // each value at all three places of a 3-byte group, and the 2 extra bytes make the text end in
  // one padding sign.
  for (int i = 0; i < 256 * 3 + 2; ++i) bytes += static_cast<char>(i * 7);
  const std::string text = sevanto::testing::encode_base64(bytes);
  Result<std::string> decoded = decode_standard_base64(text);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(*decoded, bytes);
}

}  // namespace
}  // namespace sevanto::quorvel
