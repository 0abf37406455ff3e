// Reading the pointer from the X server, for the hit-test step and poller.
// Keeps Xlib's headers (and their macros) out of the rest of the module.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <optional>

#include "base/result.h"
#include "companion/hit_test_poller.h"

namespace sevanto::companion {

// The pointer relative to `window`'s top-left corner, in device pixels,
// through GDK's own connection. Main thread only. nullopt when the window is
// not an X11 window or the pointer is on another screen.
std::optional<PointerLocation> pointer_in_window(GdkWindow* window);

// The global pointer through an X connection of its own: Xlib connections are
// not thread-safe, so the poller thread must never use GDK's. One thread
// only, but for wake(). Tells motion by XInput2 raw motion events where the
// server has them.
class X11PointerSource final : public PointerSource {
 public:
  // Opens a connection to the display GDK uses; fails with "cannot open
  // display {name}". Main thread (it asks GDK which display).
  static Result<std::unique_ptr<X11PointerSource>> open_for_gdk_display();
  ~X11PointerSource() override;
  X11PointerSource(const X11PointerSource&) = delete;
  X11PointerSource& operator=(const X11PointerSource&) = delete;

  std::optional<PointerLocation> read() override;
  bool wait_for_motion(std::chrono::milliseconds limit) override;
  void wake() override;

 private:
  struct Connection;
  explicit X11PointerSource(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace sevanto::companion
