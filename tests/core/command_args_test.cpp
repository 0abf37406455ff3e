/*
 * Checks how CommandArgs reads typed values out of a command's JSON arguments and how it words a
 * refusal. Each test parses a JSON text, builds a CommandArgs from a command name and that value,
 * and calls one reader per key. A reader that fails still returns something empty, so the failure
 * shows only in the object's own state, which the tests ask for afterwards through failed(),
 * error() or failure(). The first failure is the one that stays.
 */
#include "core/command_args.h"

#include <gtest/gtest.h>

#include <optional>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

TEST(CommandArgsTest, ReadsEachKindOfArgument) {
  // Nothing reads the key "unused", and failed() is still false at the end: extra keys are no
  // error.
  const json args = json::parse(R"({"statusLine":"Ready","enabled":true,"maxCount":100,"rtf":0.5,
                                   "terms":["a","b"],"body":{"x":1},"unused":42})");
  CommandArgs a("cmd", args);
  EXPECT_EQ(a.text("statusLine"), "Ready");
  EXPECT_TRUE(a.boolean("enabled"));
  EXPECT_EQ(a.u32("maxCount"), 100u);
  EXPECT_FLOAT_EQ(a.f32("rtf"), 0.5f);
  EXPECT_EQ(a.text_list("terms"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(a.any("body"), json::parse(R"({"x":1})"));
  EXPECT_FALSE(a.failed());
}

TEST(CommandArgsTest, OptionalArgumentsMayBeAbsentOrNull) {
  const json args = json::parse(R"({"maxAgeDays":null,"deviceName":"USB Mic"})");
  CommandArgs a("cmd", args);
  // A null and a missing key both read as nullopt and leave failed() false, whereas the required
  // readers refuse both.
  EXPECT_EQ(a.optional_u32("maxAgeDays"), std::nullopt);
  EXPECT_EQ(a.optional_u32("missing"), std::nullopt);
  EXPECT_EQ(a.optional_text("deviceName"), "USB Mic");
  EXPECT_FALSE(a.failed());
}

TEST(CommandArgsTest, RefusesWithTheKeyAndCommand) {
  // 4294967296 is one more than the largest unsigned 32-bit number. The fraction 1.5 and the text
  // "5" are refused too, so nothing is rounded or converted on the way in.
  const struct {
    const char* args;
    const char* error;
  } cases[] = {
      {R"({})", "Command tray_set_status is missing its argument statusLine."},
      {R"({"statusLine":null})",
       "Command tray_set_status received an invalid value for statusLine: it must not be null."},
      {R"({"statusLine":7})", "Command tray_set_status received an invalid value for statusLine: expected text."},
      {R"({"statusLine":"ok","maxCount":-1})",
       "Command tray_set_status received an invalid value for maxCount: expected a whole number from 0 to "
       "4294967295."},
      {R"({"statusLine":"ok","maxCount":4294967296})",
       "Command tray_set_status received an invalid value for maxCount: expected a whole number from 0 to "
       "4294967295."},
      {R"({"statusLine":"ok","maxCount":1.5})",
       "Command tray_set_status received an invalid value for maxCount: expected a whole number from 0 to "
       "4294967295."},
      {R"({"statusLine":"ok","maxCount":"5"})",
       "Command tray_set_status received an invalid value for maxCount: expected a whole number from 0 to "
       "4294967295."},
      {"[]", "Command tray_set_status is missing its argument statusLine."},
  };
  for (const auto& c : cases) {
    // An array has no keys, so "[]" ends as a missing argument and not as an error about the type
    // of the whole value.
    const json args = json::parse(c.args);
    CommandArgs a("tray_set_status", args);
    // Both readers run on every row with no check between them. For "{}" both keys are missing,
    // yet the message names statusLine because it is read first; the rows about maxCount carry a
    // good statusLine so that the second read is reached.
    a.text("statusLine");
    a.u32("maxCount");
    ASSERT_TRUE(a.failed()) << c.args;
    EXPECT_EQ(a.error(), c.error) << c.args;
  }
}

// The shell's window commands read positions and sizes as whole numbers: a
// fraction is refused rather than truncated.
TEST(CommandArgsTest, SignedWholeNumbers) {
  const struct {
    const char* value;
    // Empty marks a value that must be refused. "2.0" is among them although it equals 2, because
    // the parser stores a number with a decimal point as floating point.
    std::optional<std::int32_t> read;
  } cases[] = {
      {"0", 0},
      {"-40", -40},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2.5", std::nullopt},
      {"2.0", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"\"3\"", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& c : cases) {
    // The value is pasted in as JSON text, not built from a C++ number, so that the parser itself
    // decides what kind of number "2.0" or "2147483648" is.
    const json args = json::parse(std::string(R"({"x":)") + c.value + "}");
    CommandArgs a("plugin:window|set_position", args);
    const std::int32_t x = a.i32("x");
    if (c.read) {
      EXPECT_FALSE(a.failed()) << c.value;
      EXPECT_EQ(x, *c.read) << c.value;
    } else {
      EXPECT_EQ(a.error(),
                "Command plugin:window|set_position received an invalid value for x: expected a whole number "
                "from -2147483648 to 2147483647.")
          << c.value;
      EXPECT_EQ(a.failure().kind, ErrorKind::kInvalidArgument);
    }
  }
}

// A number beyond what a 32-bit float holds would read as infinite.
TEST(CommandArgsTest, FloatsOutsideTheFloatRangeAreRefused) {
  // 1e39 and the largest double are finite once parsed, so the range has to be checked before
  // narrowing to float. 3.4028234e38 lies at the top of the float range and must still be read.
  const struct {
    const char* value;
    std::optional<float> read;
  } cases[] = {
      {"0.9", 0.9f},
      {"-2", -2.0f},
      {"3.4028234e38", 3.4028234e38f},
      {"1e39", std::nullopt},
      {"-1e39", std::nullopt},
      {"1.7976931348623157e308", std::nullopt},
  };
  for (const auto& c : cases) {
    const json args = json::parse(std::string(R"({"rtf":)") + c.value + "}");
    CommandArgs a("finalize_calibration", args);
    const float rtf = a.f32("rtf");
    if (c.read) {
      EXPECT_FALSE(a.failed()) << c.value;
      EXPECT_EQ(rtf, *c.read) << c.value;
    } else {
      EXPECT_EQ(a.error(),
                "Command finalize_calibration received an invalid value for rtf: expected a number within the "
                "32-bit float range.")
          << c.value;
    }
  }
}

TEST(CommandArgsTest, FirstFailureWinsAndLaterReadsAreEmpty) {
  const json args = json::parse(R"({"b":"x","c":"y"})");
  CommandArgs a("cmd", args);
  EXPECT_EQ(a.text("a"), "");
  EXPECT_EQ(a.text("b"), "");  // not read once an earlier argument failed
  // "c" does hold a text, so nullopt here comes from the earlier failure and not from the argument
  // being absent.
  EXPECT_EQ(a.optional_text("c"), std::nullopt);
  EXPECT_EQ(a.error(), "Command cmd is missing its argument a.");
}

TEST(CommandArgsTest, CustomDecoderFailuresNameTheKey) {
  const json args = json::parse(R"({"cue":"beep"})");
  CommandArgs a("play_sound_cue", args);
  // The decoder returns only the reason. The command and the key in the expected message are put
  // in front of it by CommandArgs.
  a.decode<int>("cue", [](const json& value) -> Result<int> {
    if (value == "start") return 1;
    return fail("unknown cue \"" + value.get<std::string>() + "\"");
  });
  EXPECT_EQ(a.error(), "Command play_sound_cue received an invalid value for cue: unknown cue \"beep\".");
}

}  // namespace
}  // namespace sevanto
