#include "http/http_response.h"

#include <algorithm>
#include <cctype>

namespace sevanto::http {

std::optional<std::string_view> ResponseHead::header(std::string_view name) const {
  for (const HttpHeader& header : headers) {
    const bool same = header.name.size() == name.size() &&
                      std::equal(name.begin(), name.end(), header.name.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
    if (same) return header.value;
  }
  return std::nullopt;
}

}  // namespace sevanto::http
