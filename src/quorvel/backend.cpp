/*
 * Gives each backend its fixed texts and turns the JSON name back into a backend. The reverse
 * lookup compares against backend_json_name itself, so a renamed backend needs changing in one
 * place only. The returned views point at string literals and never dangle.
 */
#include "quorvel/backend.h"

namespace sevanto::quorvel {

std::string_view backend_json_name(QuorvelBackend backend) {
  switch (backend) {
    case QuorvelBackend::kCpu: return "cpu";
    case QuorvelBackend::kVulkan: return "vulkan";
    case QuorvelBackend::kMetal: return "metal";
  }
  return "cpu";
}

std::string_view backend_label(QuorvelBackend backend) {
  switch (backend) {
    case QuorvelBackend::kCpu: return "CPU optimized";
    case QuorvelBackend::kVulkan: return "GPU active: Vulkan";
    case QuorvelBackend::kMetal: return "GPU active: Metal";
  }
  return "CPU optimized";
}

std::string_view backend_message_name(QuorvelBackend backend) {
  switch (backend) {
    case QuorvelBackend::kCpu: return "CPU";
    case QuorvelBackend::kVulkan: return "Vulkan";
    case QuorvelBackend::kMetal: return "Metal";
  }
  return "CPU";
}

std::optional<QuorvelBackend> backend_from_json_name(std::string_view name) {
  // A new backend must be listed here too, or its own JSON name would not be read back.
  for (QuorvelBackend backend : {QuorvelBackend::kCpu, QuorvelBackend::kVulkan, QuorvelBackend::kMetal}) {
    if (backend_json_name(backend) == name) return backend;
  }
  return std::nullopt;
}

}  // namespace sevanto::quorvel
