/*
 * Fills a PanelReport by hand and compares the whole line that panel_report_line builds from it,
 * so a change of wording, order or spacing there must be made here too.
 */
#include "companion/companion_panel_report.h"

#include <gtest/gtest.h>

namespace sevanto::companion {
namespace {

TEST(PanelReportTest, OneLineWithRoundedFrames) {
  PanelReport report;
  report.window_type = "popup";
  report.converted = true;
  report.accept_focus = false;
  report.focus_on_map = false;
  report.override_redirect = true;
  report.skip_taskbar = true;
  report.skip_pager = true;
  // Frames are printed in whole numbers: 979.5 becomes 980, 103.5 becomes 104, and -0.4 prints as
  // 0, without a minus sign.
  report.frame_before = {979.5, -0.4, 300, 104};
  report.frame_after = {980, 696.6, 300.2, 103.5};
  EXPECT_EQ(panel_report_line(report),
            "companion panel: type popup -> popup (converted=true) | focus accept=false on-map=false | "
            "override-redirect=true | skip-taskbar=true skip-pager=true | frame 980,0 300x104 -> 980,697 300x104");

  report.converted = false;
  EXPECT_NE(panel_report_line(report).find("(converted=false)"), std::string::npos);
}

TEST(PanelReportTest, RefusalTakesThePlaceOfTheFlag) {
  PanelReport report;
  report.window_type = "toplevel";
  // converted holds either a bool or a text. The fields left unset show their defaults in the
  // expected line, such as accept=true and zero frames.
  report.converted = std::string(kPanelRefusalText);
  report.skip_taskbar = true;
  report.skip_pager = true;
  EXPECT_EQ(panel_report_line(report),
            "companion panel: type toplevel -> popup (converted=refusing panel conversion: companion is a toplevel "
            "window, the panel needs a popup) | focus accept=true on-map=true | override-redirect=false | "
            "skip-taskbar=true skip-pager=true | frame 0,0 0x0 -> 0,0 0x0");
}

}  // namespace
}  // namespace sevanto::companion
