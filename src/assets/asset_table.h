// The front end embedded in the executable: every file of its build output,
// brotli-compressed at build time, looked up by URL path ("/index.html").
// The table is immutable; every function is thread-safe.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::assets {

struct Asset {
  std::string_view path;          // "/index.html", "/assets/index-<hash>.js"
  std::string_view content_type;  // decided when the table was built
  std::span<const unsigned char> compressed;  // brotli stream
  std::size_t size = 0;                       // bytes once decompressed
};

// Every embedded asset, in path order.
std::span<const Asset> all();

// The asset served for a URL path, or nullptr. "/" means "/index.html"; a
// query or fragment is ignored.
const Asset* find(std::string_view url_path);

// The asset's original bytes. Fails only when the embedded stream is damaged.
Result<std::string> decompress(const Asset& asset);

}  // namespace sevanto::assets
