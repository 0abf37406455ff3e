#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string>

#include "clipboard/image_decode.h"

namespace sevanto::clipboard {
namespace {

// Other types are left out on purpose: not every gdk-pixbuf loader reports
// the size before decoding (the TIFF loader decodes the whole image once all
// data is in, before a size check could stop it). Every application that
// copies an image offers image/png.
constexpr std::string_view kDecodableTypes[] = {"image/png", "image/jpeg", "image/bmp"};

// Until the header has been seen the data goes in in pieces this small: a
// loader works through everything it is handed in one write, even after it
// has been told to stop.
constexpr std::size_t kHeaderPiece = 256;

bool too_large(std::uint64_t width, std::uint64_t height, std::uint64_t max_rgba_bytes) {
  if (width == 0 || height == 0) return false;
  return width > max_rgba_bytes / 4 / height;
}

struct SizeCheck {
  std::uint64_t max_rgba_bytes = 0;
  bool known = false;
  bool refused = false;
};

// Runs once the header has been read, before the loader allocates (and
// clears) the pixel buffer. A requested size of 0 × 0 makes the gdk-pixbuf
// loaders stop right there; gdk_pixbuf_get_file_info stops them the same way.
void on_size_prepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
  auto& check = *static_cast<SizeCheck*>(data);
  check.known = true;
  check.refused = too_large(static_cast<std::uint64_t>(std::max(width, 0)),
                            static_cast<std::uint64_t>(std::max(height, 0)), check.max_rgba_bytes);
  if (check.refused) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

bool write(GdkPixbufLoader* loader, const std::uint8_t* data, std::size_t size) {
  return gdk_pixbuf_loader_write(loader, data, size, nullptr) != FALSE;
}

Image to_rgba(GdkPixbuf* pixbuf) {
  const auto width = static_cast<std::size_t>(gdk_pixbuf_get_width(pixbuf));
  const auto height = static_cast<std::size_t>(gdk_pixbuf_get_height(pixbuf));
  const auto channels = static_cast<std::size_t>(gdk_pixbuf_get_n_channels(pixbuf));
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  Image image{std::vector<std::uint8_t>(width * height * 4), width, height};
  std::uint8_t* out = image.rgba.data();
  for (std::size_t y = 0; y < height; ++y) {
    const guint8* row = pixels + y * stride;
    for (std::size_t x = 0; x < width; ++x, out += 4) {
      const guint8* pixel = row + x * channels;
      out[0] = pixel[0];
      out[1] = pixel[1];
      out[2] = pixel[2];
      out[3] = channels == 4 ? pixel[3] : 0xFF;
    }
  }
  return image;
}

}  // namespace

std::span<const std::string_view> decodable_image_types() { return kDecodableTypes; }

DecodedImage decode_image(std::span<const std::uint8_t> encoded, std::string_view mime_type,
                          std::uint64_t max_rgba_bytes) {
  DecodedImage result;
  if (std::find(std::begin(kDecodableTypes), std::end(kDecodableTypes), mime_type) == std::end(kDecodableTypes)) {
    return result;
  }
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_mime_type(std::string(mime_type).c_str(), nullptr);
  if (loader == nullptr) return result;
  SizeCheck size{max_rgba_bytes};
  g_signal_connect(loader, "size-prepared", G_CALLBACK(on_size_prepared), &size);

  bool ok = true;
  std::size_t pos = 0;
  while (ok && !size.known && pos < encoded.size()) {
    const std::size_t piece = std::min(kHeaderPiece, encoded.size() - pos);
    ok = write(loader, encoded.data() + pos, piece);
    pos += piece;
  }
  if (size.refused) {
    result.outcome = DecodedImage::Outcome::kTooLarge;
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
    return result;
  }
  if (ok && pos < encoded.size()) {
    ok = write(loader, encoded.data() + pos, encoded.size() - pos);
  }
  ok = gdk_pixbuf_loader_close(loader, nullptr) != FALSE && ok;

  GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf != nullptr && gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
      gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
      (gdk_pixbuf_get_n_channels(pixbuf) == 3 || gdk_pixbuf_get_n_channels(pixbuf) == 4)) {
    const auto width = static_cast<std::uint64_t>(gdk_pixbuf_get_width(pixbuf));
    const auto height = static_cast<std::uint64_t>(gdk_pixbuf_get_height(pixbuf));
    if (too_large(width, height, max_rgba_bytes)) {
      result.outcome = DecodedImage::Outcome::kTooLarge;
    } else {
      result.outcome = DecodedImage::Outcome::kDecoded;
      result.image = to_rgba(pixbuf);
    }
  }
  g_object_unref(loader);
  return result;
}

}  // namespace sevanto::clipboard
