// The status-bar menu's entries and what choosing one does. Portable: the
// platform item calls handle_tray_menu_entry with the chosen entry's id.
#pragma once

#include <array>
#include <string_view>

namespace sevanto {
class AppLifecycle;
class EventSink;
class WindowControl;
}  // namespace sevanto

namespace sevanto::tray {

struct TrayMenuEntry {
  std::string_view id;
  std::string_view text;  // at creation; only "status" ever changes
  bool enabled;
};

// In menu order. No entry has a keyboard shortcut.
inline constexpr std::array<TrayMenuEntry, 4> kTrayMenuEntries{{
    {"status", "Sevanto", false},
    {"show-main", "Show Sevanto", true},
    {"hide-companion", "Hide Companion", true},
    {"quit", "Quit Sevanto", true},
}};

// The event "main" receives (payload null) before the menu hides the
// companion.
inline constexpr std::string_view kCompanionHideRequestedEvent = "companion-hide-requested";

// What the menu acts on; all live for the process.
struct TrayMenuTargets {
  EventSink& events;
  WindowControl& windows;
  AppLifecycle& lifecycle;
};

// "show-main" shows "main"; "hide-companion" tells "main", then hides
// "companion"; "quit" marks the application as quitting, then exits with 0.
// Any other id (the disabled status entry) does nothing. Any thread.
void handle_tray_menu_entry(const TrayMenuTargets& targets, std::string_view id);

}  // namespace sevanto::tray
