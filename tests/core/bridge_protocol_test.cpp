/*
 * Covers the two ends of a bridge call: reading a message into a command with its arguments, and
 * wrapping the outcome in an envelope. parse_bridge_message takes parsed JSON, while
 * parse_bridge_message_text starts from raw text and limits its nesting before parsing. The error
 * texts and the envelope's key order are compared literally, so they are part of the contract
 * these tests hold.
 */
#include "core/bridge_protocol.h"

#include <gtest/gtest.h>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

TEST(BridgeProtocolTest, ReadsCalls) {
  Result<BridgeCall> call = parse_bridge_message(json::parse(R"({"cmd":"tray_set_status","args":{"a":1}})"));
  ASSERT_TRUE(call.ok());
  EXPECT_EQ(call->command, "tray_set_status");
  EXPECT_EQ(call->args, json::parse(R"({"a":1})"));

  // Missing and null arguments both become an empty object, so a command sees an object in either
  // case.
  for (const char* text : {R"({"cmd":"x"})", R"({"cmd":"x","args":null})"}) {
    Result<BridgeCall> bare = parse_bridge_message(json::parse(text));
    ASSERT_TRUE(bare.ok()) << text;
    EXPECT_EQ(bare->args, json::object()) << text;
  }
}

// The checks run from the outside in: the message must be an object, then cmd a non-empty string,
// then args an object. The last error can therefore name the command.
TEST(BridgeProtocolTest, RefusesMalformedMessages) {
  const struct {
    const char* message;
    const char* error;
  } cases[] = {
      {"null", "A bridge message must be an object."},
      {"[1,2]", "A bridge message must be an object."},
      {R"("x")", "A bridge message must be an object."},
      {"{}", "A bridge message must name its command in \"cmd\"."},
      {R"({"cmd":""})", "A bridge message must name its command in \"cmd\"."},
      {R"({"cmd":7})", "A bridge message must name its command in \"cmd\"."},
      {R"({"cmd":"x","args":[1]})", "The arguments of x must be an object."},
      {R"({"cmd":"x","args":"a"})", "The arguments of x must be an object."},
  };
  for (const auto& c : cases) {
    Result<BridgeCall> call = parse_bridge_message(json::parse(c.message));
    ASSERT_FALSE(call.ok()) << c.message;
    EXPECT_EQ(call.error(), c.error) << c.message;
    EXPECT_EQ(call.error_kind(), ErrorKind::kInvalidArgument) << c.message;
  }
}

// Wraps inner in the given number of arrays: nested(2) gives [[1]].
std::string nested(int levels, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(levels), '[') + inner + std::string(static_cast<std::size_t>(levels), ']');
}

TEST(BridgeProtocolTest, ReadsMessageTextAndRefusesDeepNestingBeforeParsing) {
  // The limit counts the levels of the arguments: the args object is one and the 63 arrays make
  // 64, which is just allowed. One array more makes 65 and is refused.
  const std::string deepest_allowed = R"({"cmd":"x","args":{"a":)" + nested(63) + "}}";
  Result<BridgeCall> allowed = parse_bridge_message_text(deepest_allowed);
  ASSERT_TRUE(allowed.ok()) << allowed.error();
  EXPECT_EQ(allowed->command, "x");

  const struct {
    std::string text;
    const char* error;
  } refused[] = {
      {R"({"cmd":"x","args":{"a":)" + nested(64) + "}}", "The arguments are nested more than 64 levels deep."},
      {R"({"cmd":"x","args":{"a":)" + nested(100000) + "}}", "The arguments are nested more than 64 levels deep."},
      {"{not json", "A bridge message must be JSON text."},
      {"", "A bridge message must be JSON text."},
      {R"("x")", "A bridge message must be an object."},
  };
  for (const auto& c : refused) {
    Result<BridgeCall> call = parse_bridge_message_text(c.text);
    // One of the texts holds 200000 brackets, so failure messages show only its first 80
    // characters.
    ASSERT_FALSE(call.ok()) << c.text.substr(0, 80);
    EXPECT_EQ(call.error(), c.error) << c.text.substr(0, 80);
  }
}

// Objects and arrays count alike, so {"a":{"b":[]}} is 3 deep. Only levels open at the same time
// add up: [[], [], []] stays at 2, and brackets within a string add nothing.
TEST(BridgeProtocolTest, NestingIsCountedOutsideStringsOnly) {
  const struct {
    const char* text;
    int limit;
    bool deeper;
  } cases[] = {
      {R"([[1]])", 2, false},
      {R"([[[1]]])", 2, true},
      {R"({"a":{"b":[]}})", 3, false},
      {R"(["[[[[", "{{{{"])", 1, false},
      {R"([""[[[[\", [[]]])", 2, true},
      {R"([[], [], []])", 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(json_nests_deeper_than(c.text, c.limit), c.deeper) << c.text;
}

TEST(BridgeProtocolTest, Envelopes) {
  EXPECT_EQ(success_envelope(nullptr), json::parse(R"({"ok":true,"value":null})"));
  EXPECT_EQ(success_envelope("0.3.61"), json::parse(R"({"ok":true,"value":"0.3.61"})"));
  // A reader of "error" alone sees the text as it always was; the kind
  // follows it, so the order of the keys is part of the format.
  EXPECT_EQ(error_envelope(fail(ErrorKind::kDisconnected, "The microphone was disconnected.")).dump(),
            R"({"ok":false,"error":"The microphone was disconnected.","kind":"disconnected"})");
  // A failure made without a kind is reported as "other", so the key is present here too.
  EXPECT_EQ(error_envelope(fail("Dictation failed.")).dump(),
            R"({"ok":false,"error":"Dictation failed.","kind":"other"})");
}

// The prefix is case-sensitive: "Plugin:" does not make a shell command.
TEST(BridgeProtocolTest, ShellCommandsArePrefixed) {
  EXPECT_TRUE(is_shell_command("plugin:window|show"));
  EXPECT_FALSE(is_shell_command("paste_text"));
  EXPECT_FALSE(is_shell_command("Plugin:window|show"));
}

}  // namespace
}  // namespace sevanto
