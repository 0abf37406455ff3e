/*
 * Decides whether a URL or a header is acceptable for sending. For URLs, parse_url() has libcurl
 * build a handle and url_part() copies single parts out of it, so the rules judge what libcurl
 * understood, not the raw text. Headers are tested character by character and need no libcurl. No
 * state is kept between calls.
 */
#include "http/request_checks.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "http/curl_library.h"

namespace sevanto::http {
namespace {

using curl_internal::CurlLibrary;

struct UrlHandleFree {
  // Kept with the handle so that the loaded library that created it also frees it, and url_part()
  // can reach the same functions.
  const CurlLibrary* curl;
  void operator()(CURLU* handle) const { curl->curl_url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleFree>;

// A part of a parsed URL, or nothing when it is absent.
std::optional<std::string> url_part(const UrlHandle& handle, CURLUPart part) {
  const CurlLibrary& curl = *handle.get_deleter().curl;
  char* text = nullptr;
  if (curl.curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string copy(text);
  // The text from curl_url_get belongs to the caller and must go back through libcurl's own free,
  // after it has been copied.
  curl.curl_free(text);
  return copy;
}

// Parsed strictly: a scheme is required and nothing is guessed or encoded.
// Fails only when libcurl cannot be loaded; null for a URL it refused.
Result<UrlHandle> parse_url(std::string_view url) {
  Result<const CurlLibrary*> curl = curl_internal::curl_library();
  if (!curl) return curl.failure();
  UrlHandle handle((*curl)->curl_url(), UrlHandleFree{*curl});
  if (!handle) return handle;
  const std::string text(url);
  // A refused URL is still a successful Result, holding a null handle. Callers therefore test the
  // Result first and the handle second.
  if ((*curl)->curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) handle.reset();
  return handle;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool is_loopback_host(std::string_view host) {
  return equals_ignoring_case(host, "localhost") || host == "127.0.0.1" || host == "[::1]";
}

bool is_token_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_forbidden_value_char(char c) {
  // Unsigned, because a UTF-8 byte such as 0xC3 can be negative as a plain char and would then
  // count as below 0x20.
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

Error refuse_url(std::string_view url, std::string_view why) {
  return fail(ErrorKind::kInvalidArgument, "Refusing to request " + std::string(url) + ": " + std::string(why) + ".");
}

}  // namespace

Result<void> check_request_url(std::string_view url, bool allow_loopback_http) {
  Result<UrlHandle> handle = parse_url(url);
  if (!handle) return handle.failure();
  if (!*handle) return refuse_url(url, "it is not a valid absolute URL");
  const std::optional<std::string> scheme = url_part(*handle, CURLUPART_SCHEME);
  const std::optional<std::string> host = url_part(*handle, CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return refuse_url(url, "it names no host");
  if (*scheme == "https") return {};
  if (*scheme == "http" && allow_loopback_http && is_loopback_host(*host)) return {};
  return refuse_url(url, "only https addresses are allowed");
}

Result<void> check_header(const HttpHeader& header) {
  auto refuse = [&](std::string_view why) {
    return fail(ErrorKind::kInvalidArgument,
                "Refusing to send the header " + header.name + ": " + std::string(why) + ".");
  };
  // The empty name needs its own test: all_of is true for an empty range.
  if (header.name.empty() || !std::all_of(header.name.begin(), header.name.end(), is_token_char)) {
    return refuse("its name is not a valid header name");
  }
  if (std::any_of(header.value.begin(), header.value.end(), is_forbidden_value_char)) {
    return refuse("its value holds a line break or another control character");
  }
  return {};
}

std::string url_host(std::string_view url) {
  Result<UrlHandle> handle = parse_url(url);
  // A libcurl that cannot be loaded and a URL it refuses both give the empty string.
  if (!handle || !*handle) return {};
  return url_part(*handle, CURLUPART_HOST).value_or("");
}

}  // namespace sevanto::http
