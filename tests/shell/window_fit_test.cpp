// How a window too large for the screen is fitted into its work area.
#include "shell/window_fit.h"

#include <gtest/gtest.h>

namespace sevanto::shell {
namespace {

constexpr WindowSize kMain{1240, 820};
constexpr WindowSize kMinimum{980, 680};
constexpr WindowRect kScreen{0, 0, 1280, 800};
// A 1280 x 800 screen with a 32-point panel along its top.
constexpr WindowRect kBelowPanel{0, 32, 1280, 768};

TEST(WindowFitTest, FitsTheFrameInsideTheWorkArea) {
  const struct {
    const char* what;
    WindowRect frame;
    WindowSize content;
    WindowRect area;
    WindowFit fit;
  } cases[] = {
      {"fits already", {10, 40, 1000, 700}, {1000, 700}, kScreen, {10, 40, {1000, 700}}},
      {"too tall, no decorations", {0, 0, 1240, 820}, kMain, kScreen, {0, 0, {1240, 800}}},
      // The title bar (24) and borders (2 each side) count against the area.
      {"too tall with a title bar", {0, 0, 1244, 846}, kMain, kScreen, {0, 0, {1240, 774}}},
      {"under a panel", {0, 0, 1240, 820}, kMain, kBelowPanel, {0, 32, {1240, 768}}},
      {"hanging off the right and bottom", {300, 200, 1000, 700}, {1000, 700}, kScreen, {280, 100, {1000, 700}}},
      {"on a second monitor", {1300, 0, 1240, 820}, kMain, {1280, 0, 1920, 1080}, {1300, 0, {1240, 820}}},
      {"area smaller than the minimum", {50, 50, 1240, 820}, kMain, {0, 0, 800, 600}, {0, 0, {980, 680}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fit_into(c.frame, c.content, kMinimum, c.area), c.fit);
  }
}

}  // namespace
}  // namespace sevanto::shell
