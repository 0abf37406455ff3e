// How the engine's messages word a byte count.
#pragma once

#include <cstdint>
#include <string>

namespace sevanto::quorvel {

// Below 1 GiB the MiB rounded up and " MB" (45 MiB -> "45 MB", one byte
// more -> "46 MB"); from 1 GiB on the GiB with one decimal and " GB"
// ("1.8 GB").
std::string size_text(std::uint64_t bytes);

}  // namespace sevanto::quorvel
