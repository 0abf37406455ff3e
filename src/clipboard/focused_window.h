// The X class of the window that has the keyboard focus.
#pragma once

#include <optional>
#include <string>

namespace sevanto::clipboard {

struct FocusedWindowClass {
  std::string instance;
  std::string name;
};

// The WM_CLASS of the active window (the window manager's
// _NET_ACTIVE_WINDOW, else the X input focus, or the nearest ancestor of it
// that has a class). None without an X display or when no focused window
// has a class. Runs its X requests on the main thread; call it from
// another thread while the main loop runs. Thread-safe.
std::optional<FocusedWindowClass> focused_window_class();

}  // namespace sevanto::clipboard
