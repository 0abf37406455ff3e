// The one-line report of the companion panel conversion, written to standard
// error and answered by companion_apply_native_panel:
//
//   companion panel: type popup -> popup (converted=true) | focus accept=false
//   on-map=false | override-redirect=true | skip-taskbar=true skip-pager=true
//   | frame 980,696 300x104 -> 980,696 300x104
//
// (one line). "converted" is true for the call that made the window a panel,
// false when it already was one, or the refusal text when it cannot become
// one. Frames are in screen points, rounded to whole numbers.
#pragma once

#include <string>
#include <variant>

namespace sevanto::companion {

struct PanelFrame {
  double x = 0, y = 0, width = 0, height = 0;
};

struct PanelReport {
  std::string window_type;  // "popup" or "toplevel", as created
  // true / false, or the refusal text.
  std::variant<bool, std::string> converted = false;
  bool accept_focus = true;
  bool focus_on_map = true;
  bool override_redirect = false;
  bool skip_taskbar = false;
  bool skip_pager = false;
  PanelFrame frame_before;
  PanelFrame frame_after;
};

std::string panel_report_line(const PanelReport& report);

// Why a window created as a managed toplevel cannot become the panel.
inline constexpr const char* kPanelRefusalText =
    "refusing panel conversion: companion is a toplevel window, the panel needs a popup";

}  // namespace sevanto::companion
