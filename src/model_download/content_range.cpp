#include "model_download/content_range.h"

#include <charconv>

#include "http/http_response.h"

namespace sevanto::model_download {
namespace {

std::optional<std::uint64_t> decimal(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool is_header_text(std::string_view value) {
  for (char c : value) {
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::uint64_t> content_range_total(const http::ResponseHead& head) {
  auto value = head.header("Content-Range");
  if (!value || !is_header_text(*value)) return std::nullopt;
  const std::size_t slash = value->rfind('/');
  return decimal(slash == std::string_view::npos ? *value : value->substr(slash + 1));
}

std::optional<std::uint64_t> content_range_start(const http::ResponseHead& head) {
  auto value = head.header("Content-Range");
  if (!value || !value->starts_with("bytes ")) return std::nullopt;
  std::string_view rest = value->substr(6);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.starts_with('+')) return std::nullopt;
  return decimal(rest.substr(0, dash));
}

}  // namespace sevanto::model_download
