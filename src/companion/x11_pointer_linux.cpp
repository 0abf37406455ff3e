#include "companion/x11_pointer_linux.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <gdk/gdkx.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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
  // The XInput2 extension's major opcode; 0 when the server lacks it and
  // motion cannot be told, so the poller keeps polling.
  int input_opcode = 0;
  int wake_fd = -1;
  ~Connection() {
    if (display != nullptr) XCloseDisplay(display);
    if (wake_fd >= 0) close(wake_fd);
  }

  // Asks for raw motion of every pointer, wherever it is on the screen.
  void follow_motion() {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &first_event, &first_error)) return;
    // From 2.1 on, raw events come even while another client (GTK dragging
    // the companion, say) holds a grab.
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success || (major == 2 && minor < 1)) return;
    unsigned char bits[XIMaskLen(XI_RawMotion)] = {};
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    if (XISelectEvents(display, DefaultRootWindow(display), &mask, 1) != Success) return;
    XFlush(display);
    wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_fd >= 0) input_opcode = opcode;
  }

  // Empties the event queue; answers whether it held pointer motion.
  bool drain_motion() {
    bool moved = false;
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      moved = moved || (event.xcookie.type == GenericEvent && event.xcookie.extension == input_opcode);
    }
    return moved;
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
  connection->follow_motion();
  return std::unique_ptr<X11PointerSource>(new X11PointerSource(std::move(connection)));
}

X11PointerSource::X11PointerSource(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11PointerSource::~X11PointerSource() = default;

std::optional<PointerLocation> X11PointerSource::read() {
  Display* display = connection_->display;
  // Motion queued while the poller polled says nothing new; left there it
  // would pile up for as long as the pointer keeps moving.
  connection_->drain_motion();
  const std::optional<PointerQuery> query = query_pointer(display, DefaultRootWindow(display));
  if (!query) return std::nullopt;
  return PointerLocation{static_cast<double>(query->root_x), static_cast<double>(query->root_y)};
}

bool X11PointerSource::wait_for_motion(std::chrono::milliseconds limit) {
  Connection& connection = *connection_;
  if (connection.input_opcode == 0) return true;
  if (connection.drain_motion()) return true;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fds[] = {{ConnectionNumber(connection.display), POLLIN, 0}, {connection.wake_fd, POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0) continue;  // a signal; the deadline still holds
    if (fds[1].revents != 0) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t got = ::read(connection.wake_fd, &count, sizeof count);
      return true;
    }
    // A lost connection reads as motion: the next poll finds no position.
    if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) return true;
    if (fds[0].revents != 0 && connection.drain_motion()) return true;
  }
}

void X11PointerSource::wake() {
  if (connection_->wake_fd < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t put = write(connection_->wake_fd, &one, sizeof one);
}

}  // namespace sevanto::companion
