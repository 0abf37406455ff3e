/*
 * Decides a content type in two stages: known signatures in the leading bytes win, then the
 * extension table is scanned. A PNG named "a.txt" is therefore "image/png".
 */
#include "assets/content_type.h"

#include <array>
#include <utility>

namespace sevanto::assets {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kByExtension{{
    {".html", "text/html"},
    {".js", "text/javascript"},  // the standard type of script modules
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".wav", "audio/x-wav"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", "text/plain"},
}};

bool ends_with(std::string_view text, std::string_view suffix) {
  // The size check comes first because the subtraction would wrap for a text shorter than the
  // suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string_view content_type_for(std::string_view path, std::string_view leading_bytes) {
  // Bytes 4 to 7 hold the RIFF chunk size, so they are skipped; at least 12 bytes are needed to
  // reach the end of "WAVE".
  if (leading_bytes.size() >= 12 && leading_bytes.substr(0, 4) == "RIFF" &&
      leading_bytes.substr(8, 4) == "WAVE") {
    return "audio/x-wav";
  }
  if (leading_bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  // The comparison is case-sensitive: "A.CSS" matches no entry.
  for (const auto& [extension, type] : kByExtension) {
    if (ends_with(path, extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace sevanto::assets
