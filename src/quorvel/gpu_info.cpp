/*
 * Converts adapter records to and from JSON and narrows a probed list by words in the names.
 * to_json writes the object form that gpu_info_from_json accepts, and discrete_adapters matches
 * through ascii_lower.
 */
#include "quorvel/gpu_info.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "quorvel/strict_json.h"

namespace sevanto::quorvel {

nlohmann::ordered_json to_json(const GpuInfo& gpu) {
  nlohmann::ordered_json value = {{"name", gpu.name}, {"vramBytes", nullptr}};
  if (gpu.vram_bytes) value["vramBytes"] = *gpu.vram_bytes;
  return value;
}

std::optional<GpuInfo> gpu_info_from_json(const nlohmann::ordered_json& value) {
  const nlohmann::ordered_json* name = nullptr;
  const nlohmann::ordered_json* vram = nullptr;
  if (value.is_object()) {
    if (auto found = value.find("name"); found != value.end()) name = &*found;
    if (auto found = value.find("vramBytes"); found != value.end()) vram = &*found;
  } else if (value.is_array() && value.size() == 2) {
    // Positions stand in for keys here. An array of another length leaves `name` null and is
    // refused below.
    name = &value[0];
    vram = &value[1];
  }
  if (name == nullptr || !name->is_string()) return std::nullopt;
  GpuInfo gpu{name->get<std::string>(), std::nullopt};
  if (vram != nullptr && !vram->is_null()) {
    // A present value that is no unsigned number rejects the whole record; it does not pass as
    // unknown memory.
    gpu.vram_bytes = json_unsigned(*vram);
    if (!gpu.vram_bytes) return std::nullopt;
  }
  return gpu;
}

std::string ascii_lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::vector<GpuInfo> discrete_adapters(std::vector<GpuInfo> adapters) {
  static constexpr std::array<std::string_view, 7> kDiscreteWords = {"amd",     "radeon", "vega",  "nvidia",
                                                                     "geforce", "rtx",    "quadro"};
  // Matching is by substring: "NVIDIA GeForce" contains "nvidia" and stays, while "Intel UHD
  // Graphics" contains no listed word and goes.
  std::erase_if(adapters, [](const GpuInfo& gpu) {
    const std::string name = ascii_lower(gpu.name);
    return std::none_of(kDiscreteWords.begin(), kDiscreteWords.end(),
                        [&](std::string_view word) { return name.find(word) != std::string::npos; });
  });
  return adapters;
}

}  // namespace sevanto::quorvel
