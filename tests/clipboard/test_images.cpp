/*
 * Makes pixel data and encodes it to a file image in memory through gdk-pixbuf, so that the tests
 * need no image files on disk.
 */
#include "test_images.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <stdexcept>

namespace sevanto::clipboard::test_support {

std::vector<std::uint8_t> encode_image(const std::vector<std::uint8_t>& rgba, int width, int height, bool alpha,
                                       const std::string& type) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height);
  const int channels = alpha ? 4 : 3;
  guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
  // Rows may be padded: nine RGB pixels take 27 bytes, but the next row can start later, so row
  // offsets use the stride.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The source has four bytes per pixel in either case; without alpha the copy takes three and
      // skips the fourth.
      const std::size_t from =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      std::memcpy(pixels + y * stride + x * channels, rgba.data() + from, static_cast<std::size_t>(channels));
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  const gboolean saved = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type.c_str(), nullptr, nullptr);
  // Released before the check, so that the throw does not leak it.
  g_object_unref(pixbuf);
  if (!saved) throw std::runtime_error("cannot encode a test image as " + type);
  std::vector<std::uint8_t> encoded(buffer, buffer + size);
  g_free(buffer);
  return encoded;
}

std::vector<std::uint8_t> noise_rgba(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : rgba) {
    // Unsigned overflow wraps by definition, which keeps the sequence the same on every run. The
    // top byte is taken because the low bits of such a generator repeat quickly.
    state = state * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return rgba;
}

}  // namespace sevanto::clipboard::test_support
