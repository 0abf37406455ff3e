// The status-bar item "sevanto-tray": a microphone glyph with a four-entry
// menu whose first, disabled entry shows the status line. Built once, by the
// setup step, and kept for the life of the process.
//
// On Linux the item is a StatusNotifierItem (libayatana-appindicator): the
// item and its menu are exported on the session bus whether or not a tray
// host is running. A host opens the menu on a click; the item cannot tell a
// left click from a right one, so "Show Sevanto" in the menu is the way back
// to the application window.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto {

struct AppContext;

inline constexpr std::string_view kTrayId = "sevanto-tray";
// The status line and tooltip at creation, and in place of a blank one.
inline constexpr std::string_view kTrayDefaultText = "Sevanto";

// Builds the item with its menu and installs the status line's setter into
// `app.state.tray`. Main thread only; call once. Fails with the system's text
// when the glyph cannot be written where the tray host can read it.
Result<void> configure_tray(AppContext& app);

// Sets the item's tooltip. Any thread: the change is posted to the main
// thread, after every change posted before it; nothing happens when the item
// does not exist (yet).
void set_tray_tooltip(std::string tooltip);

}  // namespace sevanto
