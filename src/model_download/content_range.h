// Reading a response's "Content-Range" header ("bytes 100-199/1000").
// Pure functions; thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sevanto::http {
struct ResponseHead;
}

namespace sevanto::model_download {

// The whole file's size: the number after the last "/" (the whole value
// without one), an optional "+" and decimal digits fitting 64 bits. None
// without the header, with a byte outside tab and visible ASCII, or for "*".
std::optional<std::uint64_t> content_range_total(const http::ResponseHead& head);

// The first byte of the range the body holds ("bytes 100-199/1000" -> 100);
// none without the header or when it is not of that form.
std::optional<std::uint64_t> content_range_start(const http::ResponseHead& head);

}  // namespace sevanto::model_download
