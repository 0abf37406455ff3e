#include "companion/x11_pointer_linux.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <string>

namespace sevanto::companion {
namespace {

struct PointerQuery {
  int root_x = 0;
  int root_y = 0;
  int window_x = 0;  // relative to the window asked about
  int window_y = 0;
};

// The pointer's position; none when it is on another screen than `window`.
std::optional<PointerQuery> query_pointer(Display* display, ::Window window) {
  ::Window root = 0;
  ::Window child = 0;
  unsigned int buttons = 0;
  PointerQuery query;
  if (!XQueryPointer(display, window, &root, &child, &query.root_x, &query.root_y, &query.window_x, &query.window_y,
                     &buttons)) {
    return std::nullopt;
  }
  return query;
}

}  // namespace

std::optional<PointerLocation> pointer_in_window(GdkWindow* window) {
  if (window == nullptr || !GDK_IS_X11_WINDOW(window)) return std::nullopt;
  const std::optional<PointerQuery> query = query_pointer(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window));
  if (!query) return std::nullopt;
  return PointerLocation{static_cast<double>(query->window_x), static_cast<double>(query->window_y)};
}

struct X11PointerSource::Connection {
  Display* display = nullptr;
  ~Connection() {
    if (display != nullptr) XCloseDisplay(display);
  }
};

Result<std::unique_ptr<X11PointerSource>> X11PointerSource::open_for_gdk_display() {
  GdkDisplay* gdk_display = gdk_display_get_default();
  if (gdk_display == nullptr || !GDK_IS_X11_DISPLAY(gdk_display)) {
    return fail("the display is not an X11 display");
  }
  const char* name = DisplayString(gdk_x11_display_get_xdisplay(gdk_display));
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(name);
  if (connection->display == nullptr) return fail(std::string("cannot open display ") + (name ? name : ""));
  return std::unique_ptr<X11PointerSource>(new X11PointerSource(std::move(connection)));
}

X11PointerSource::X11PointerSource(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11PointerSource::~X11PointerSource() = default;

std::optional<PointerLocation> X11PointerSource::read() {
  Display* display = connection_->display;
  const std::optional<PointerQuery> query = query_pointer(display, DefaultRootWindow(display));
  if (!query) return std::nullopt;
  return PointerLocation{static_cast<double>(query->root_x), static_cast<double>(query->root_y)};
}

}  // namespace sevanto::companion
