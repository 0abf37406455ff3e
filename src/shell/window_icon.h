// Sevanto's window icon, built into the executable: a copy without its
// share/ folder still shows it. Drawn at build time from
// resources/icons/sevanto.svg by tools/gen_window_icon.py.
#pragma once

#include <array>
#include <cstddef>

namespace sevanto::shell {

inline constexpr int kWindowIconSize = 32;
inline constexpr std::size_t kWindowIconBytes = std::size_t{kWindowIconSize} * kWindowIconSize * 4;

// Row by row from the top, four bytes a pixel: red, green, blue and alpha,
// not premultiplied (GdkPixbuf's own layout).
extern const std::array<unsigned char, kWindowIconBytes> kWindowIconRgba;

}  // namespace sevanto::shell
