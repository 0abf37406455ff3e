/*
 * Formats a finished panel report as a single line, without touching the window. Small helpers
 * turn flags and frames into text, and the line is joined in a fixed order.
 */
#include "companion/companion_panel_report.h"

#include <cmath>

namespace sevanto::companion {
namespace {

std::string flag(bool value) { return value ? "true" : "false"; }

// Halves round away from zero, so 979.5 gives "980"; converting the double directly would print
// six decimals.
std::string whole(double value) { return std::to_string(std::llround(value)); }

std::string frame_text(const PanelFrame& frame) {
  return whole(frame.x) + "," + whole(frame.y) + " " + whole(frame.width) + "x" + whole(frame.height);
}

}  // namespace

std::string panel_report_line(const PanelReport& report) {
  // The variant holds either a flag or the refusal text, which is then inserted verbatim between
  // the parentheses.
  const std::string converted = std::holds_alternative<bool>(report.converted)
                                    ? flag(std::get<bool>(report.converted))
                                    : std::get<std::string>(report.converted);
  return "companion panel: type " + report.window_type + " -> popup (converted=" + converted + ") | focus accept=" +
         flag(report.accept_focus) + " on-map=" + flag(report.focus_on_map) +
         " | override-redirect=" + flag(report.override_redirect) + " | skip-taskbar=" + flag(report.skip_taskbar) +
         " skip-pager=" + flag(report.skip_pager) + " | frame " + frame_text(report.frame_before) + " -> " +
         frame_text(report.frame_after);
}

}  // namespace sevanto::companion
