// Decodes a clipboard image to 8-bit RGBA, reading its dimensions first so
// that an image too large for a marker is refused before its pixel buffer is
// allocated or any pixel decoded (a small file can declare gigabytes).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "clipboard/clipboard_marker.h"

namespace sevanto::clipboard {

struct DecodedImage {
  enum class Outcome {
    kDecoded,      // `image` holds the pixels
    kTooLarge,     // the declared RGBA size exceeds the limit; nothing decoded
    kUndecodable,  // unknown type, damaged or truncated data
  };
  Outcome outcome = Outcome::kUndecodable;
  Image image;
};

// The image types decode_image accepts, most preferred first. Each one's
// decoder reports the image size before it decodes pixels.
std::span<const std::string_view> decodable_image_types();

// Decodes `encoded`, of MIME type `mime_type`, when its RGBA data
// (width × height × 4 bytes) is at most `max_rgba_bytes`. Images without an
// alpha channel get an opaque one. Thread-safe (touches no GTK state).
DecodedImage decode_image(std::span<const std::uint8_t> encoded, std::string_view mime_type,
                          std::uint64_t max_rgba_bytes);

}  // namespace sevanto::clipboard
