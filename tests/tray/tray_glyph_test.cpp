#include "tray/tray_glyph.h"

#include <gtest/gtest.h>

namespace sevanto::tray {
namespace {

int alpha(const TrayGlyph& glyph, int x, int y) { return glyph[static_cast<std::size_t>((y * 32 + x) * 4 + 3)]; }

TEST(TrayGlyphTest, BlackMicrophoneInTheAlphaChannel) {
  const TrayGlyph glyph = tray_glyph();
  ASSERT_EQ(glyph.size(), 4096u);
  int partly_covered = 0;
  for (std::size_t i = 0; i < glyph.size(); i += 4) {
    ASSERT_EQ(glyph[i] | glyph[i + 1] | glyph[i + 2], 0) << "pixel " << i / 4 << " is not black";
    if (glyph[i + 3] != 0 && glyph[i + 3] != 255) ++partly_covered;
  }
  EXPECT_GT(partly_covered, 20) << "the outline is not anti-aliased";
  const struct {
    int x, y, alpha;
  } pixels[] = {
      {15, 10, 255},  // the capsule
      {15, 19, 0},    // the gap between capsule and holder
      {7, 15, 255},   // the holder's left arm
      {15, 21, 255},  // the holder's bottom
      {15, 24, 255},  // the stand
      {11, 26, 255},  // the base
      {0, 0, 0},      {31, 31, 0}, {5, 5, 0},
  };
  for (const auto& p : pixels) EXPECT_EQ(alpha(glyph, p.x, p.y), p.alpha) << p.x << "," << p.y;
  EXPECT_EQ(tray_glyph(), glyph);
}

}  // namespace
}  // namespace sevanto::tray
