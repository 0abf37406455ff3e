// Encoded test images made with gdk-pixbuf.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sevanto::clipboard::test_support {

// `rgba` is width × height × 4 bytes; `type` a gdk-pixbuf writer ("png",
// "jpeg", "bmp"); without alpha the image is saved as RGB.
std::vector<std::uint8_t> encode_image(const std::vector<std::uint8_t>& rgba, int width, int height, bool alpha,
                                       const std::string& type);

// Width × height × 4 bytes of deterministic noise, which compresses badly, so
// that the pixel data dominates the encoded file.
std::vector<std::uint8_t> noise_rgba(int width, int height);

}  // namespace sevanto::clipboard::test_support
