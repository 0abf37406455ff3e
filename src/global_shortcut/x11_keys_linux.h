// The X keysym a key part of an accelerator names: a single character
// ("K", "1", "/", "é"), a key name as keyboard events give it ("Space",
// "ArrowUp", "F5", "PageDown"), or a physical key code name ("KeyK",
// "Digit1", "Slash", "Numpad0"). Names compare without regard to case.
// Thread-safe; needs no display.
#pragma once

#include <X11/X.h>

#include <optional>
#include <string_view>

namespace sevanto::global_shortcut {

// The keysym, or nothing when the name means no key we know. Letters give
// their lower-case keysym (the key's own); the key may still be missing
// from the current keyboard layout.
std::optional<KeySym> keysym_for_key(std::string_view key);

}  // namespace sevanto::global_shortcut
