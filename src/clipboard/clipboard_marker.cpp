/*
 * Reduces clipboard content to a small marker, a kind and a hash, so that two readings can be
 * compared without keeping the content. A reader is first turned into a snapshot of files, text or
 * an image, and the snapshot is then hashed. Markers also travel as JSON and are checked for shape
 * on the way back in.
 */
#include "clipboard/clipboard_marker.h"

#include <cstdio>

#include "clipboard/siphash.h"

namespace sevanto::clipboard {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Sixteen digits plus the closing NUL; zero padding keeps the length fixed, so 255 becomes
// "00000000000000ff".
std::string hex64(std::uint64_t value) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

// The dimensions are hashed too, so a 2x8 and a 4x4 image with the same bytes get different
// markers.
ClipboardMarker image_marker(const Image& image) {
  SipHash13 hash;
  hash.update_u64_le(image.width);
  hash.update_u64_le(image.height);
  hash.update_u64_le(image.rgba.size());
  hash.update(image.rgba);
  return {"image", hex64(hash.finish())};
}

}  // namespace

// The first match wins. Files come before text because a file copy often offers its names as text
// as well; an empty file list falls through, while an empty text still counts as text.
std::optional<Snapshot> read_snapshot(ClipboardReader& reader) {
  if (reader.reading_is_denied()) return std::nullopt;
  if (std::optional<std::vector<std::string>> paths = reader.file_paths(); paths && !paths->empty()) {
    return FileList{std::move(*paths)};
  }
  if (std::optional<std::string> text = reader.text()) return Text{std::move(*text)};
  if (std::optional<Image> image = reader.image()) {
    // An image over the limit gives no snapshot and so the same marker as an empty clipboard.
    if (image->rgba.size() > kMaxImageBytes) return std::nullopt;
    return std::move(*image);
  }
  return std::nullopt;
}

ClipboardMarker snapshot_marker(const std::optional<Snapshot>& snapshot) {
  // The one-digit signature cannot equal a hashed one, which has sixteen digits.
  if (!snapshot) return {"empty", "0"};
  if (const Text* text = std::get_if<Text>(&*snapshot)) return marker_from_bytes("text", bytes_of(text->utf8));
  if (const FileList* files = std::get_if<FileList>(&*snapshot)) {
    // The paths are hashed in the order given, so the same files in another order make another
    // marker.
    std::string joined;
    for (std::size_t i = 0; i < files->paths.size(); ++i) {
      if (i > 0) joined += '\n';
      joined += files->paths[i];
    }
    return marker_from_bytes("files", bytes_of(joined));
  }
  return image_marker(std::get<Image>(*snapshot));
}

ClipboardMarker marker_from_bytes(std::string_view kind, std::span<const std::uint8_t> data) {
  SipHash13 hash;
  hash.update(bytes_of(kind));
  // 0xFF occurs in no UTF-8 text, so it marks clearly where the kind ends and the length begins.
  const std::uint8_t separator = 0xFF;
  hash.update({&separator, 1});
  hash.update_u64_le(data.size());
  hash.update(data);
  return {std::string(kind), hex64(hash.finish())};
}

nlohmann::ordered_json marker_json(const ClipboardMarker& marker) {
  return {{"kind", marker.kind}, {"signature", marker.signature}};
}

// Takes an object, ignoring extra keys, or a two-element array in the order kind, signature. The
// kind's text is not checked against the known kinds.
Result<ClipboardMarker> marker_from_json(const nlohmann::ordered_json& value) {
  constexpr std::string_view kShape = "expected a clipboard marker {\"kind\": text, \"signature\": text}";
  const nlohmann::ordered_json* kind = nullptr;
  const nlohmann::ordered_json* signature = nullptr;
  if (value.is_object()) {
    auto k = value.find("kind");
    auto s = value.find("signature");
    if (k == value.end()) return fail("missing field `kind`");
    if (s == value.end()) return fail("missing field `signature`");
    kind = &*k;
    signature = &*s;
  } else if (value.is_array() && value.size() == 2) {
    kind = &value[0];
    signature = &value[1];
  } else {
    return fail(std::string(kShape));
  }
  if (!kind->is_string() || !signature->is_string()) return fail(std::string(kShape));
  return ClipboardMarker{kind->get<std::string>(), signature->get<std::string>()};
}

}  // namespace sevanto::clipboard
