// System-wide shortcuts for the pages: a page registers accelerator texts
// with a handler number of its own, and every press and release of such a
// shortcut, wherever the keyboard focus is, reaches that page as the event
// kShortcutEvent: {"shortcut": <the text as registered>, "state": "Pressed"
// or "Released", "handler": <its number>}.
//
// One "Pressed" per physical press (held keys do not repeat it) and one
// "Released" when the key comes up, also when the modifiers were let go
// first, and also when the shortcut was unregistered and registered again
// while it was held. Owned by run(); every method runs on the main thread,
// after the display is open.
//
// On Linux: passive key grabs on the X root window (through GDK's display),
// whatever the state of Caps Lock and Num Lock; in a Wayland session this
// works through XWayland.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "global_shortcut/shortcut_registry.h"

namespace sevanto {
class EventSink;
}

namespace sevanto::global_shortcut {

inline constexpr std::string_view kShortcutEvent = "global-shortcut";

class GlobalShortcuts {
 public:
  // `events` must outlive this object. Touches no display until first used.
  explicit GlobalShortcuts(EventSink& events);
  // Stops listening; grabs end with the display connection.
  ~GlobalShortcuts();
  GlobalShortcuts(const GlobalShortcuts&) = delete;
  GlobalShortcuts& operator=(const GlobalShortcuts&) = delete;

  // Registers every accelerator for `target`, or none: on the first failure
  // those this call added are released again. An accelerator Sevanto holds
  // already (by any spelling of the same keys) moves to `target` and keeps
  // its grab. Fails with the accelerator's reading error (accelerator.h),
  // "The shortcut {text} names a key Sevanto does not know: {key}.",
  // "The shortcut {text} needs the key {key}, which this keyboard layout does
  // not have.", "Another application already uses the shortcut {text}."
  // (kPermission), or "Global shortcuts need an X11 display."
  Result<void> register_shortcuts(const std::vector<std::string>& accelerators, const ShortcutTarget& target);

  // Releases every accelerator; one Sevanto does not hold is no failure.
  // Fails only when a text cannot be read (then nothing is released).
  Result<void> unregister_shortcuts(const std::vector<std::string>& accelerators);

  // Whether Sevanto holds the accelerator's keys. Fails like registering when
  // the text cannot be read or mapped.
  Result<bool> is_registered(std::string_view accelerator);

  // Lets go of every grab until resume_grabs(), keeping the shortcuts
  // registered: a keystroke Sevanto itself sends to another application (a
  // terminal's Ctrl+Shift+V paste) would otherwise come back to its grab.
  void suspend_grabs();
  void resume_grabs();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sevanto::global_shortcut
