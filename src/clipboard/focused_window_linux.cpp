#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include "clipboard/focused_window.h"
#include "core/main_thread.h"

namespace sevanto::clipboard {
namespace {

// The window the window manager calls active; None without one.
Window active_window(Display* display) {
  const Atom property = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
  if (property == None) return None;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  Window active = None;
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW, &type, &format,
                         &count, &remaining, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return active;
}

Window input_focus(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus == PointerRoot ? None : focus;
}

// The class of `window` or of its nearest ancestor that has one: the focus
// often lies on a child of the application's top-level window.
std::optional<FocusedWindowClass> class_of(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  while (window != None && window != root) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) != 0) {
      FocusedWindowClass found{hint.res_name != nullptr ? hint.res_name : "",
                               hint.res_class != nullptr ? hint.res_class : ""};
      if (hint.res_name != nullptr) XFree(hint.res_name);
      if (hint.res_class != nullptr) XFree(hint.res_class);
      return found;
    }
    Window parent = None;
    Window unused_root = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &unused_root, &parent, &children, &count) == 0) return std::nullopt;
    if (children != nullptr) XFree(children);
    window = parent;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FocusedWindowClass> focused_window_class() {
  std::optional<FocusedWindowClass> found;
  call_on_main_thread([&] {
    GdkDisplay* gdk_display = gdk_display_get_default();
    if (gdk_display == nullptr || !GDK_IS_X11_DISPLAY(gdk_display)) return;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display);
    // The focused window may go away at any moment: its errors are ours to
    // ignore, not fatal.
    gdk_x11_display_error_trap_push(gdk_display);
    // The X input focus first: a window manager that has gone leaves its
    // last _NET_ACTIVE_WINDOW behind on the root window.
    found = class_of(display, input_focus(display));
    if (!found) found = class_of(display, active_window(display));
    gdk_x11_display_error_trap_pop_ignored(gdk_display);
  });
  return found;
}

}  // namespace sevanto::clipboard
