// A graphics adapter as the hardware probe reports it, and its JSON form.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sevanto::quorvel {

struct GpuInfo {
  std::string name;                         // as the system names it
  std::optional<std::uint64_t> vram_bytes;  // none when not reported
  friend bool operator==(const GpuInfo&, const GpuInfo&) = default;
};

// {"name": ..., "vramBytes": n or null}.
nlohmann::ordered_json to_json(const GpuInfo& gpu);

// From an object ("name" required, "vramBytes" absent or null for none,
// other keys ignored) or a [name, vramBytes] array; none when it does not
// fit.
std::optional<GpuInfo> gpu_info_from_json(const nlohmann::ordered_json& value);

// The adapters that can accelerate the engine, in order: those whose name,
// ASCII letters lower-cased, contains "amd", "radeon", "vega", "nvidia",
// "geforce", "rtx" or "quadro". Integrated Intel adapters drop out.
std::vector<GpuInfo> discrete_adapters(std::vector<GpuInfo> adapters);

// The ASCII letters of `text` lower-cased, other bytes unchanged.
std::string ascii_lower(std::string text);

}  // namespace sevanto::quorvel
