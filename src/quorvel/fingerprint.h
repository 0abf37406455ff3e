// The hardware fingerprint: calibration results count only on the hardware
// they were measured on. Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sevanto::quorvel {

// SHA-256, as 64 lower-case hexadecimal digits, over the processor brand,
// "|", the memory size as 8 bytes little-endian, "|", then each adapter name
// followed by ",", the names sorted by their ASCII-lower-cased form (a stable
// sort: equal keys keep their order).
std::string compute_fingerprint(std::string_view cpu_brand, std::uint64_t memory_bytes,
                                std::vector<std::string> gpu_names);

}  // namespace sevanto::quorvel
