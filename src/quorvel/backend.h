// The engine backends the speech program can run with: on the processor, or
// on the graphics adapter through Vulkan or Metal.
#pragma once

#include <optional>
#include <string_view>

namespace sevanto::quorvel {

enum class QuorvelBackend { kCpu, kVulkan, kMetal };

// "cpu", "vulkan", "metal".
std::string_view backend_json_name(QuorvelBackend backend);
// "CPU optimized", "GPU active: Vulkan", "GPU active: Metal".
std::string_view backend_label(QuorvelBackend backend);
// "CPU", "Vulkan", "Metal": the backend's name in calibration messages.
std::string_view backend_message_name(QuorvelBackend backend);
// The backend whose JSON name is exactly `name` (letter case matters).
std::optional<QuorvelBackend> backend_from_json_name(std::string_view name);

}  // namespace sevanto::quorvel
