/*
 * Runs decode_image on images that encode_image builds in memory, then checks the outcome and the
 * pixels. PNG and BMP round trips compare every byte, JPEG only the size. The byte limit is probed
 * at its exact edge. For the oversized case, declaring() patches a small real file's header
 * through the put_ helpers and png_crc, and peak memory is read on both sides of the call.
 */
#include "clipboard/image_decode.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

#include "test_images.h"

namespace sevanto::clipboard {
namespace {

using test_support::encode_image;
using test_support::noise_rgba;
using Outcome = DecodedImage::Outcome;

TEST(ImageDecodeTest, DecodesToRgba) {
  // The second pixel is half transparent, and the third has alpha 0 but colour 10, 20, 30.
  // Multiplying colour by alpha, or clearing invisible pixels, would therefore fail the PNG
  // comparison.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 0, 40, 50, 60, 255};
  for (const char* type : {"png", "bmp"}) {  // lossless writers
    const bool alpha = std::string(type) == "png";
    DecodedImage decoded =
        decode_image(encode_image(rgba, 2, 2, alpha, type), std::string("image/") + type, kMaxImageBytes);
    ASSERT_EQ(decoded.outcome, Outcome::kDecoded) << type;
    EXPECT_EQ(decoded.image.width, 2u);
    EXPECT_EQ(decoded.image.height, 2u);
    // Without an alpha channel every pixel is opaque.
    const std::vector<std::uint8_t> expected =
        alpha ? rgba : std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255, 40, 50, 60, 255};
    EXPECT_EQ(decoded.image.rgba, expected) << type;
  }
  // JPEG is lossy, so only the size is compared. 9 × 7 × 4 = 252 bytes means four channels per
  // pixel and no padding at the row ends.
  DecodedImage jpeg = decode_image(encode_image(noise_rgba(9, 7), 9, 7, false, "jpeg"), "image/jpeg", kMaxImageBytes);
  ASSERT_EQ(jpeg.outcome, Outcome::kDecoded);
  EXPECT_EQ(jpeg.image.rgba.size(), 9u * 7u * 4u);
}

TEST(ImageDecodeTest, LimitIsInclusive) {
  const int width = 100, height = 50;
  // The limit counts four bytes per pixel even though these images are saved without alpha: 100 ×
  // 50 × 4 = 20000 passes, and 19999 is refused.
  const std::uint64_t rgba_bytes = width * height * 4;
  for (const char* type : {"png", "jpeg", "bmp"}) {
    const std::string mime = std::string("image/") + type;
    const std::vector<std::uint8_t> encoded = encode_image(noise_rgba(width, height), width, height, false, type);
    EXPECT_EQ(decode_image(encoded, mime, rgba_bytes).outcome, Outcome::kDecoded) << type;
    EXPECT_EQ(decode_image(encoded, mime, rgba_bytes - 1).outcome, Outcome::kTooLarge) << type;
  }
}

// Most significant byte first: 20000 (0x4E20) becomes 00 00 4E 20. The caller must make sure that
// four bytes exist from `at` on.
void put_be32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) data[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}
// The CRC-32 a PNG chunk carries (ISO 3309, reflected, polynomial 0xEDB88320).
std::uint32_t png_crc(const std::uint8_t* bytes, std::size_t length) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= bytes[i];
    // 0u minus the low bit is either zero or all ones, so the polynomial is mixed in only when the
    // bit shifted out was 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}
// Least significant byte first: 20000 becomes 20 4E 00 00.
void put_le32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) data[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A small real image whose header now declares `side` × `side` pixels.
std::vector<std::uint8_t> declaring(const std::string& type, std::uint32_t side) {
  std::vector<std::uint8_t> data = encode_image(noise_rgba(8, 8), 8, 8, false, type);
  if (type == "png") {  // IHDR data at 16, its CRC (over type and data) at 29
    put_be32(data, 16, side);
    put_be32(data, 20, side);
    // Has to follow both size writes, because the checksum covers them: 4 type bytes plus 13 data
    // bytes from offset 12. With a stale CRC, the header would count as damaged instead of too
    // large.
    put_be32(data, 29, png_crc(data.data() + 12, 17));
  } else if (type == "bmp") {  // BITMAPINFOHEADER width and height
    put_le32(data, 18, side);
    put_le32(data, 22, side);
  } else {  // the baseline JPEG frame header: FF C0, length, precision, height, width
    const std::uint8_t sof[] = {0xFF, 0xC0};
    const auto at = static_cast<std::size_t>(std::search(data.begin(), data.end(), sof, sof + 2) - data.begin());
    for (std::size_t field : {at + 5, at + 7}) {
      // These fields hold 16 bits, high byte first, so `side` must not exceed 65535.
      data[field] = static_cast<std::uint8_t>(side >> 8);
      data[field + 1] = static_cast<std::uint8_t>(side);
    }
  }
  return data;
}

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux this is in KiB and is a high-water mark: it never falls, even after memory is freed,
  // so a short-lived buffer still shows.
  return usage.ru_maxrss;
}

// A few hundred bytes can declare gigabytes of pixels: the size is checked
// before the loader allocates and clears its pixel buffer (20000 × 20000
// would be 1.6 GB), not after decoding.
TEST(ImageDecodeTest, DeclaredSizeIsRefusedBeforeAnythingIsAllocated) {
  for (const char* type : {"jpeg", "bmp", "png"}) {
    const std::vector<std::uint8_t> bomb = declaring(type, 20000);
    const long before = peak_rss_kib();
    EXPECT_EQ(decode_image(bomb, std::string("image/") + type, kMaxImageBytes).outcome, Outcome::kTooLarge) << type;
    // 64 MiB leaves room for the loader's own needs, while even three bytes per pixel would take
    // 1.2 GB here.
    EXPECT_LT(peak_rss_kib() - before, 64 * 1024) << type << ": the pixel buffer was allocated";
  }
}

TEST(ImageDecodeTest, RefusesOtherTypesAndDamagedData) {
  const std::vector<std::uint8_t> png = encode_image(noise_rgba(4, 4), 4, 4, true, "png");
  // The bytes are a valid PNG, so these two refusals come from the stated type and not from the
  // data.
  EXPECT_EQ(decode_image(png, "image/tiff", kMaxImageBytes).outcome, Outcome::kUndecodable);
  EXPECT_EQ(decode_image(png, "text/plain", kMaxImageBytes).outcome, Outcome::kUndecodable);
  const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  EXPECT_EQ(decode_image(junk, "image/png", kMaxImageBytes).outcome, Outcome::kUndecodable);
  EXPECT_EQ(decode_image({}, "image/png", kMaxImageBytes).outcome, Outcome::kUndecodable);
}

}  // namespace
}  // namespace sevanto::clipboard
