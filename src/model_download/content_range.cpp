/*
 * Cuts the total or the start out of the header text and leaves checking the digits to the shared
 * decimal parser.
 */
#include "model_download/content_range.h"

#include "http/http_response.h"
#include "paths/text.h"

namespace sevanto::model_download {
namespace {

bool is_header_text(std::string_view value) {
  for (char c : value) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison.
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::uint64_t> content_range_total(const http::ResponseHead& head) {
  auto value = head.header("Content-Range");
  if (!value || !is_header_text(*value)) return std::nullopt;
  const std::size_t slash = value->rfind('/');
  return paths::parse_unsigned_decimal(slash == std::string_view::npos ? *value : value->substr(slash + 1));
}

std::optional<std::uint64_t> content_range_start(const http::ResponseHead& head) {
  auto value = head.header("Content-Range");
  if (!value || !value->starts_with("bytes ")) return std::nullopt;
  std::string_view rest = value->substr(6);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.starts_with('+')) return std::nullopt;
  return paths::parse_unsigned_decimal(rest.substr(0, dash));
}

}  // namespace sevanto::model_download
