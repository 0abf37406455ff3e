/*
 * Cleans a Nimbrel base URL and decides whether it may be used. An https address passes on its
 * prefix alone, while plain http must also name a loopback host.
 */
#include "nimbrel/api_base_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "paths/text.h"

namespace sevanto::nimbrel {
namespace {

bool is_decimal_port(std::string_view digits) {
  // The empty case needs its own test, because all_of is true for an empty range and "localhost:"
  // would otherwise get through.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  std::uint16_t port = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The 16-bit type sets the upper limit: "65535" parses, while "65536" reports out of range.
  return error == std::errc() && end == digits.data() + digits.size();
}

// "localhost" or "127.0.0.1", alone or with a port: the text after "http://"
// up to the first "/", "?" or "#".
bool is_loopback_authority(std::string_view rest) {
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  for (std::string_view host : {std::string_view("localhost"), std::string_view("127.0.0.1")}) {
    if (authority == host) return true;
    if (authority.starts_with(host) && authority.size() > host.size() && authority[host.size()] == ':' &&
        is_decimal_port(authority.substr(host.size() + 1))) {
      return true;
    }
  }
  return false;
}

}  // namespace

Result<std::string> validated_api_base_url(std::string_view base_url) {
  std::string_view cleaned = paths::trim_white_space(base_url);
  while (cleaned.ends_with('/')) cleaned.remove_suffix(1);
  constexpr std::string_view kHttps = "https://";
  constexpr std::string_view kHttp = "http://";
  if (cleaned.starts_with(kHttps)) return std::string(cleaned);
  if (cleaned.starts_with(kHttp) && is_loopback_authority(cleaned.substr(kHttp.size()))) return std::string(cleaned);
  return fail(ErrorKind::kInvalidArgument, std::string(kHttpsRequiredText));
}

}  // namespace sevanto::nimbrel
