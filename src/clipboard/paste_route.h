// How a transcript on the clipboard reaches the focused window, chosen by the
// window's X class: most applications paste with Ctrl+V, but terminals read
// Ctrl+V as a control byte and have their own paste key, and a terminal with
// no key that pastes the clipboard gets the text typed.
#pragma once

#include <string_view>

namespace sevanto::clipboard {

// The two names of an X window's WM_CLASS, e.g. "xterm" and "XTerm".
struct WindowClass {
  std::string_view instance;
  std::string_view name;
};

enum class PasteRoute {
  kKeystroke,  // send `keys` to the window
  kType,       // type the text as key presses
  kCopyOnly,   // one of Sevanto's own windows: leave the text on the clipboard
};

struct PasteWay {
  PasteRoute route = PasteRoute::kKeystroke;
  std::string_view keys;  // the key combination, in xdotool's notation, for kKeystroke
};

// The class Sevanto gives its own windows.
inline constexpr std::string_view kOwnWindowClass = "Sevanto";

// The way for a window of `window_class` (its class name, or else its
// instance name, compared without regard to case); Ctrl+V for every class
// not in the table.
PasteWay paste_way_for(const WindowClass& window_class);

}  // namespace sevanto::clipboard
