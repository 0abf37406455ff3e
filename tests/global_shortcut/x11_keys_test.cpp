// gtest first: the X headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "global_shortcut/x11_keys_linux.h"

namespace sevanto::global_shortcut {
namespace {

// Covers typed characters as well as key names. K and k give the same keysym, because Shift is a
// modifier and not part of the key. A character without a keysym of its own here, such as ж, uses
// X11's Unicode form, 0x01000000 plus the code point.
TEST(X11KeysTest, NamesTheKeysPagesRecordAndRegister) {
  const std::pair<const char*, KeySym> cases[] = {
      {"K", XK_k},
      {"k", XK_k},
      {"1", XK_1},
      {"/", XK_slash},
      {"!", XK_exclam},
      {"é", XK_eacute},
      {"ж", 0x01000000 + 0x0436},
      {"Space", XK_space},
      {"spacebar", XK_space},
      {"Enter", XK_Return},
      {"RETURN", XK_Return},
      {"Esc", XK_Escape},
      {"ArrowUp", XK_Up},
      {"PageDown", XK_Next},
      {"F1", XK_F1},
      {"f12", XK_F12},
      {"F24", XK_F24},
      {"KeyD", XK_d},
      {"Digit7", XK_7},
      {"Numpad0", XK_KP_0},
      {"Slash", XK_slash},
      {"BracketLeft", XK_bracketleft},
  };
  for (const auto& [name, keysym] : cases) {
    EXPECT_EQ(keysym_for_key(name), std::optional(keysym)) << name;
  }
}

TEST(X11KeysTest, KnowsNoOtherKeys) {
  // Near misses of valid names: F numbers run from 1 to 24 without a leading zero, and Digit and
  // Numpad take one digit.
  for (const char* name : {"", "F0", "F25", "F01", "Digit10", "Numpad12", "KeyDD", "Key1", "Dead", "Unidentified",
                           "A+B", "\x7f", "\t", "\xff"}) {
    EXPECT_EQ(keysym_for_key(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace sevanto::global_shortcut
