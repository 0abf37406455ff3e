/*
 * Hashes processor brand, memory size and adapter names into one digest, sorting the names so that
 * their incoming order rarely matters.
 */
#include "quorvel/fingerprint.h"

#include <algorithm>

#include "quorvel/file_digest.h"
#include "quorvel/gpu_info.h"

namespace sevanto::quorvel {

std::string compute_fingerprint(std::string_view cpu_brand, std::uint64_t memory_bytes,
                                std::vector<std::string> gpu_names) {
  std::stable_sort(gpu_names.begin(), gpu_names.end(),
                   [](const std::string& a, const std::string& b) { return ascii_lower(a) < ascii_lower(b); });
  std::string bytes(cpu_brand);
  bytes += '|';
  // Shifting fixes the byte order on every host: 0x0102 gives 02, 01, then six zeros.
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((memory_bytes >> (8 * i)) & 0xFF);
  bytes += '|';
  for (const std::string& name : gpu_names) {
    bytes += name;
    bytes += ',';
  }
  return sha256_hex(bytes);
}

}  // namespace sevanto::quorvel
