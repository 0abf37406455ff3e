/*
 * Checks parse_outside_json(), which returns an empty optional for text that is malformed or
 * nested too deeply. The first test sets texts just within and just beyond kMaxJsonDepth against
 * each other, and the second passes an observer that leaves a value out.
 */
#include "core/outside_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

// `levels` lists inside each other around `inner`.
std::string nested(int levels, const std::string& inner = "1") {
  // nested(3) gives "[[[1]]]".
  const auto count = static_cast<std::size_t>(levels);
  return std::string(count, '[') + inner + std::string(count, ']');
}

TEST(OutsideJsonTest, RefusesNestingBeyondThePagesLimit) {
  // The surrounding object counts as a level: with kMaxJsonDepth - 1 lists inside it the text is
  // exactly at the limit, and one more list is refused.
  const struct {
    std::string text;
    bool read;
  } cases[] = {
      {nested(kMaxJsonDepth), true},
      {nested(kMaxJsonDepth + 1), false},
      {R"({"text":)" + nested(kMaxJsonDepth - 1) + "}", true},
      {R"({"text":)" + nested(kMaxJsonDepth) + "}", false},
      // A Nimbrel reply as a hostile server sent it: 200 KB, 100,000 levels.
      {R"({"text":)" + nested(100'000, "") + "}", false},
      // Brackets inside texts are no nesting.
      {R"({"text":")" + std::string(1000, '[') + R"("})", true},
      {"", false},
      {"{\"a\":1} x", false},
      {"\"\xff\"", false},
  };
  for (const auto& c : cases) {
    std::optional<json> parsed = parse_outside_json(c.text);
    // The plain parser runs only for texts that are to be read, since it throws on the malformed
    // ones.
    const std::string expected = c.read ? json::parse(c.text).dump() : "none";
    EXPECT_EQ(parsed ? parsed->dump() : "none", expected) << c.text.substr(0, 80);
  }
}

TEST(OutsideJsonTest, TheObserverSeesEveryEventAndCanLeaveValuesOut) {
  std::vector<std::string> keys;
  std::optional<json> parsed = parse_outside_json(R"({"keep":1,"drop":[2],"inner":{"keep":3}})",
                                                  [&](int depth, JsonParseEvent event, json& value) {
                                                    if (event != JsonParseEvent::key) return true;
                                                    keys.push_back(std::to_string(depth) + value.get<std::string>());
                                                    // Returning false for a key leaves out the key and
                                                    // its value. It has been recorded by then, so
                                                    // "1drop" is in the list though not in the result.
                                                    // The number is the depth: 1 in the outer object, 2
                                                    // in "inner".
                                                    return value != "drop";
                                                  });
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->dump(), R"({"keep":1,"inner":{"keep":3}})");
  EXPECT_EQ(keys, (std::vector<std::string>{"1keep", "1drop", "1inner", "2keep"}));
}

}  // namespace
}  // namespace sevanto
