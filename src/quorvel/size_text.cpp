/*
 * Words a byte count in whole MiB or tenths of a GiB.
 */
#include "quorvel/size_text.h"

#include <cstdio>

namespace sevanto::quorvel {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

}  // namespace

std::string size_text(std::uint64_t bytes) {
  // Adding kMiB - 1 before dividing rounds up: 0 bytes give "0 MB", 1 byte "1 MB", and one byte
  // under 1 GiB "1024 MB".
  if (bytes < kGiB) return std::to_string((bytes + kMiB - 1) / kMiB) + " MB";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / static_cast<double>(kGiB));
  return text;
}

}  // namespace sevanto::quorvel
