#include "tray/tray_glyph.h"

#include <algorithm>
#include <cmath>

namespace sevanto::tray {
namespace {

struct Vec {
  double x, y;
};

// Distance from `p` to the segment a-b.
double segment_distance(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Signed distance to the microphone's outline: negative inside.
double microphone_distance(Vec p) {
  constexpr Vec kHolderCentre{16.0, 13.5};
  constexpr double kHolderRadius = 8.5;
  constexpr double kStroke = 1.0;  // half the line width of holder and stand
  const double capsule = segment_distance(p, {16.0, 8.0}, {16.0, 14.0}) - 5.0;
  // The holder is the lower half of a ring; above its centre only its two
  // rounded ends remain.
  const double holder =
      p.y >= kHolderCentre.y
          ? std::abs(std::hypot(p.x - kHolderCentre.x, p.y - kHolderCentre.y) - kHolderRadius) - kStroke
          : std::min(std::hypot(p.x - (kHolderCentre.x - kHolderRadius), p.y - kHolderCentre.y),
                     std::hypot(p.x - (kHolderCentre.x + kHolderRadius), p.y - kHolderCentre.y)) -
                kStroke;
  const double stand = segment_distance(p, {16.0, 22.0}, {16.0, 27.0}) - kStroke;
  const double base = segment_distance(p, {11.0, 27.0}, {21.0, 27.0}) - kStroke;
  return std::min({capsule, holder, stand, base});
}

}  // namespace

TrayGlyph tray_glyph() {
  TrayGlyph pixels{};
  for (int y = 0; y < kTrayGlyphSize; ++y) {
    for (int x = 0; x < kTrayGlyphSize; ++x) {
      // Coverage of the pixel by the shape, from the distance at its centre.
      const double distance = microphone_distance({x + 0.5, y + 0.5});
      const double coverage = std::clamp(0.5 - distance, 0.0, 1.0);
      pixels[static_cast<std::size_t>((y * kTrayGlyphSize + x) * 4 + 3)] =
          static_cast<std::uint8_t>(std::lround(coverage * 255.0));
    }
  }
  return pixels;
}

}  // namespace sevanto::tray
