// The clipboard marker: a fingerprint of what the clipboard holds, taken when
// a recording stops and compared before the transcript is pasted, so that a
// clipboard the user changed in the meantime is left alone.
//
// Everything here is pure computation over values, except read_snapshot,
// which reads through the ClipboardReader it is given (on whatever thread
// that reader requires).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"

namespace sevanto::clipboard {

// `kind` is "text", "files", "image" or "empty"; `signature` is the 64-bit
// content hash as 16 lower-case hexadecimal digits, or "0" for "empty".
// Two markers are equal when both texts are equal byte for byte.
struct ClipboardMarker {
  std::string kind;
  std::string signature;

  bool operator==(const ClipboardMarker&) const = default;
};

// Decoded images whose RGBA data is longer than this count as no content
// (the limit itself is accepted).
inline constexpr std::uint64_t kMaxImageBytes = 134'217'728;  // 128 MiB

struct FileList {
  std::vector<std::string> paths;  // in clipboard order, at least one
};
struct Text {
  std::string utf8;  // may be empty
};
struct Image {
  std::vector<std::uint8_t> rgba;  // 8 bits per channel, rows top to bottom, no padding
  std::uint64_t width = 0;
  std::uint64_t height = 0;
};
// The clipboard content as read for a marker; std::nullopt stands for "no
// readable content".
using Snapshot = std::variant<FileList, Text, Image>;

// Reads one kind of clipboard content. Each read answers std::nullopt when
// that kind is missing or cannot be read; a failed read is never an error.
class ClipboardReader {
 public:
  virtual ~ClipboardReader() = default;
  // True when the system says this application may never read the clipboard.
  virtual bool reading_is_denied() = 0;
  // The paths of the file URLs on the clipboard; non-file URLs are skipped.
  virtual std::optional<std::vector<std::string>> file_paths() = 0;
  virtual std::optional<std::string> text() = 0;
  // The image decoded to RGBA. An image whose RGBA data would exceed
  // kMaxImageBytes may be answered as std::nullopt without being decoded.
  virtual std::optional<Image> image() = 0;
};

// Reads the content that the marker describes, first match wins: nothing
// when reading is denied, else a non-empty file list, else a text (an empty
// one counts), else an image within kMaxImageBytes, else nothing.
std::optional<Snapshot> read_snapshot(ClipboardReader& reader);

ClipboardMarker snapshot_marker(const std::optional<Snapshot>& snapshot);

// The marker of `kind` over `data`: the hash input is the kind's bytes, one
// byte 0xFF, the byte count of `data` as 8 bytes little-endian, then `data`.
ClipboardMarker marker_from_bytes(std::string_view kind, std::span<const std::uint8_t> data);

// {"kind": ..., "signature": ...}
nlohmann::ordered_json marker_json(const ClipboardMarker& marker);
// Reads a marker from an object with the text keys "kind" and "signature"
// (other keys ignored) or from the array [kind, signature]; fails with the
// reason the value does not fit.
Result<ClipboardMarker> marker_from_json(const nlohmann::ordered_json& value);

}  // namespace sevanto::clipboard
