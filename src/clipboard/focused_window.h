// The X class of the window that has the keyboard focus.
#pragma once

#include <optional>
#include <string>

namespace sevanto::clipboard {

struct FocusedWindowClass {
  std::string instance;
  std::string name;
};

// The WM_CLASS of the window with the X input focus, or of its nearest
// ancestor that has one (the focus often lies on a child window); else of
// the window manager's _NET_ACTIVE_WINDOW (the focus may lie on the
// manager's frame). None without an X display or when neither has a class. Runs its X requests on the main thread; call it from
// another thread while the main loop runs. Thread-safe.
std::optional<FocusedWindowClass> focused_window_class();

}  // namespace sevanto::clipboard
