/*
 * Holds compact_json_text() to the output of the JSON library's own dump(), so a difference of a
 * single byte fails. The values cover each JSON type, escapes, invalid UTF-8 and a long text.
 */
#include "core/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

// An indent of -1 writes everything on one line without spaces, and false leaves non-ASCII text as
// UTF-8. The replace handler matters for the invalid UTF-8 cases, where the default one would
// throw.
std::string dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

TEST(CompactJsonText, WritesWhatDumpWritesByteForByte) {
  struct Case {
    const char* name;
    json value;
  };
  std::string base64(300000, 'A');
  base64.replace(1000, 4, "+/9=");
  // The texts with a zero byte or invalid bytes need care when edited: std::string is given a
  // length there, because a plain literal would end at the first zero.
  const Case cases[] = {
      {"an answer with a recording", {{"ok", true}, {"value", {{"audioBase64", base64}, {"recordingId", "recording-1"}}}}},
      {"empty containers and text", {{"a", json::object()}, {"b", json::array()}, {"c", ""}}},
      {"scalars", json::array({nullptr, true, false, 0, -12, 18446744073709551615u, 0.5, 1e300, -0.0})},
      {"the order of keys", {{"z", 1}, {"a", 2}, {"m", 3}}},
      {"quotes and backslashes", {{"say \"hi\"", "C:\\path\\"}}},
      {"control characters", json::array({std::string("\b\f\n\r\t\x01\x1f", 7), std::string("nul\0in", 6)})},
      {"delete and the top of ASCII", json::array({"\x7f~ "})},
      {"UTF-8 kept as it is", {{"sch\xc3\xb6n", "\xf0\x9f\x8e\x99 \xe2\x80\xa6"}}},
      {"invalid UTF-8 replaced", json::array({"bad \xff\xfe end", "cut \xe2\x80"})},
      {"nesting", json::array({json::array({json::array({{{"k", json::array({1, "x"})}}})})})},
      {"a bare string", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(compact_json_text(c.value), dumped(c.value));
  }
}

// The plain test reads eight bytes at a time, then the rest one by one: a byte
// to escape, or a plain one next to those, at every place of both.
TEST(CompactJsonText, FindsWhatNeedsEscapingAtEveryPlaceInAString) {
  const std::string special[] = {"\"", "\\", "\x1f", std::string("\0", 1), "\x7f", " ", "!", "#", "[", "]", "\xc3\xa9"};
  for (const std::string& byte : special) {
    // 21 bytes are two blocks of eight and five more, so places 0 to 15 fall into the blocks and
    // 16 to 20 into the rest.
    for (std::size_t at = 0; at < 21; ++at) {
      std::string text(21, 'Q');
      text.replace(at, 1, byte);
      SCOPED_TRACE(testing::Message() << "byte " << static_cast<int>(static_cast<unsigned char>(byte[0])) << " at " << at);
      const json value = {{"text", text}};
      EXPECT_EQ(compact_json_text(value), dumped(value));
    }
  }
}

}  // namespace
}  // namespace sevanto
