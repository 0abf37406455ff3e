// Accelerator texts as pages register them: parts joined by "+", such as
// "CommandOrControl+Shift+Space". Each part is trimmed and empty parts are
// skipped; a part is a modifier when, lower-cased and without white space,
// "_" and "-", it is one of the modifier words below; every other part
// belongs to the key. Portable and thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::global_shortcut {

struct Modifiers {
  bool primary = false;  // "CommandOrControl" and its kin: the platform's main modifier
  bool command = false;  // "Command", "Cmd", "Meta", "Super"
  bool control = false;  // "Control", "Ctrl", "Ctl"
  bool alt = false;      // "Alt", "Option", "Opt"
  bool shift = false;

  bool operator==(const Modifiers&) const = default;
};

struct Accelerator {
  Modifiers modifiers;
  // The key parts as written (trimmed), joined by "+"; never empty.
  std::string key;
};

// Reads an accelerator text. Fails (kInvalidArgument) with
// "A shortcut must not be empty." for a blank text,
// "The shortcut {text} names no key." when every part is a modifier, and
// "The shortcut {text} needs a modifier other than Shift." when it has none
// of the others.
Result<Accelerator> parse_accelerator(std::string_view text);

}  // namespace sevanto::global_shortcut
