/*
 * Looks up entries of the generated array by binary search and expands them on request, into a new
 * string for each call.
 */
#include "assets/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>

#include "assets/asset_table_internal.h"

namespace sevanto::assets {

std::span<const Asset> all() { return {internal::kAssets, internal::kAssetCount}; }

const Asset* find(std::string_view url_path) {
  // Without a "?" or "#" the search gives npos and substr keeps the whole path; "/a.js?v=1#x"
  // becomes "/a.js".
  url_path = url_path.substr(0, url_path.find_first_of("?#"));
  if (url_path.empty() || url_path == "/") url_path = "/index.html";
  auto table = all();
  // Needs the table sorted by path bytes. lower_bound answers the first path not less than the
  // wanted one, hence the equality check.
  auto it = std::lower_bound(table.begin(), table.end(), url_path,
                             [](const Asset& asset, std::string_view path) { return asset.path < path; });
  return it != table.end() && it->path == url_path ? &*it : nullptr;
}

Result<std::string> decompress(const Asset& asset) {
  std::string bytes(asset.size, '\0');
  std::size_t decoded_size = bytes.size();
  BrotliDecoderResult result = BrotliDecoderDecompress(
      asset.compressed.size(), asset.compressed.data(), &decoded_size,
      reinterpret_cast<std::uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != asset.size) {
    return fail("The embedded file " + std::string(asset.path) + " is damaged.");
  }
  return bytes;
}

}  // namespace sevanto::assets
