/*
 * Compares compact_json_text with the JSON library's own dump(), and checks that text which is not
 * valid UTF-8 comes back as an error result.
 */
#include "nimbrel/json_text.h"

#include <gtest/gtest.h>

namespace sevanto::nimbrel {
namespace {

using json = nlohmann::ordered_json;

TEST(JsonTextTest, WritesWhatDumpWritesInABufferOfExactlyItsSize) {
  const json value = json::parse(R"({"zeta":1,"alpha":[1.5,-0.0,1e300,null,true],"text":"Grüße\n\"q\"\t\u0001 👋",
                                     "empty":{},"list":[],"nested":{"b":[{"c":"d"}],"a":18446744073709551615}})");
  Result<std::string> text = compact_json_text(value);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, value.dump());
  // The buffer may have no spare room, which matters when the text holds a long recording.
  EXPECT_EQ(text->capacity(), text->size());
  // Seven characters can fit inside the string object itself, so capacity is not compared here.
  EXPECT_EQ(*compact_json_text("plain"), "\"plain\"");
}

TEST(JsonTextTest, RefusesTextThatIsNotUtf8) {
  Result<std::string> text = compact_json_text(json{{"audioBase64", std::string("\xff\xfe")}});
  ASSERT_FALSE(text);
  EXPECT_EQ(text.error_kind(), ErrorKind::kInvalidArgument);
}

}  // namespace
}  // namespace sevanto::nimbrel
