// The status-bar glyph: a 32 x 32 microphone (capsule, U-shaped holder and
// stand), black RGBA pixels whose shape lives, anti-aliased, in the alpha
// channel, so a host can draw it in its panel's own colour.
#pragma once

#include <array>
#include <cstdint>

namespace sevanto::tray {

inline constexpr int kTrayGlyphSize = 32;
using TrayGlyph = std::array<std::uint8_t, kTrayGlyphSize * kTrayGlyphSize * 4>;  // rows top-down, RGBA

// Draws the glyph; the same bytes on every call. Thread-safe.
TrayGlyph tray_glyph();

}  // namespace sevanto::tray
