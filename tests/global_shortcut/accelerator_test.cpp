/*
 * Pins how parse_accelerator splits a shortcut text into modifier flags and one key name, and
 * which texts it refuses with which message. Both tests walk a table and print the row's text on
 * failure. Parsing does not ask whether the key exists: A+B passes as a key name here.
 */
#include "global_shortcut/accelerator.h"

#include <gtest/gtest.h>

namespace sevanto::global_shortcut {
namespace {

struct ParseCase {
  const char* text;
  // The rows name only the flags that must be set. The whole struct is compared, so a flag set by
  // mistake fails too.
  Modifiers modifiers;
  const char* key;
};

TEST(AcceleratorTest, ReadsModifierWordsAndTheKey) {
  const ParseCase cases[] = {
      {"CommandOrControl+Shift+Space", {.primary = true, .shift = true}, "Space"},
      {" cmd-or_ctrl + shift + v ", {.primary = true, .shift = true}, "v"},
      {"Primary+Mod+K", {.primary = true}, "K"},
      {"Super+Meta+Cmd+Command+F5", {.command = true}, "F5"},
      {"Ctl+Control+Ctrl+ArrowUp", {.control = true}, "ArrowUp"},
      {"Option+Opt+ALT+KeyD", {.alt = true}, "KeyD"},
      {"Shift++Alt++1", {.alt = true, .shift = true}, "1"},
      // Several key parts make one key name, which no keyboard has.
      {"Ctrl+A+B", {.control = true}, "A+B"},
  };
  for (const ParseCase& c : cases) {
    Result<Accelerator> parsed = parse_accelerator(c.text);
    // Stops before parsed is dereferenced, which needs a value.
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
    EXPECT_EQ(parsed->modifiers, c.modifiers) << c.text;
    EXPECT_EQ(parsed->key, c.key) << c.text;
  }
}

TEST(AcceleratorTest, RefusesBlankTextsShortcutsWithoutAKeyAndKeysWithoutAModifier) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "A shortcut must not be empty."},
      {"  ", "A shortcut must not be empty."},
      {"Ctrl+Shift", "The shortcut Ctrl+Shift names no key."},
      {" CommandOrControl+Shift++ ", "The shortcut CommandOrControl+Shift++ names no key."},
      // A key alone or with Shift only would be taken from every application.
      {"A", "The shortcut A needs a modifier other than Shift."},
      {"+A", "The shortcut +A needs a modifier other than Shift."},
      {" Space ", "The shortcut Space needs a modifier other than Shift."},
      {"F13", "The shortcut F13 needs a modifier other than Shift."},
      {"Shift+A", "The shortcut Shift+A needs a modifier other than Shift."},
  };
  for (const auto& [text, message] : cases) {
    Result<Accelerator> parsed = parse_accelerator(text);
    ASSERT_FALSE(parsed) << text;
    // The message quotes the text without its outer blanks: " Space " is reported as Space.
    EXPECT_EQ(parsed.error(), message);
    EXPECT_EQ(parsed.error_kind(), ErrorKind::kInvalidArgument);
  }
}

}  // namespace
}  // namespace sevanto::global_shortcut
