// The machine summary of `hardware_profile`: the performance class the
// engine's defaults follow, and the model and decoding profile it recommends
// for that class. Thread-safe.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "quorvel/gpu_info.h"

namespace sevanto::quorvel {

enum class PerformanceClass { kGpuHigh, kCpuStrong, kCpuWeak };

// "gpuHigh", "cpuStrong", "cpuWeak".
std::string_view performance_class_name(PerformanceClass performance);

// First match wins: no memory value -> cpuWeak; an adapter with at least
// 8 GiB -> gpuHigh with at least 16 GiB of memory, else cpuWeak (whatever
// the cores); at least 8 cores (unknown counts as fewer) and 16 GiB ->
// cpuStrong; else cpuWeak.
PerformanceClass classify_performance(std::optional<std::uint64_t> memory_bytes, const std::vector<GpuInfo>& gpus,
                                      std::optional<unsigned> logical_processors);

struct Recommendation {
  std::string_view model_id;  // a catalogue id
  std::string_view profile;   // "quality", "balanced" or "fast"
  std::string_view reason;    // one sentence for the user
};

const Recommendation& recommendation_for(PerformanceClass performance);

struct HardwareProfile {
  unsigned cpu_cores = 4;  // 4 when the system cannot tell
  std::optional<std::uint64_t> memory_total_bytes;
  PerformanceClass performance = PerformanceClass::kCpuWeak;
};

// The answer of `hardware_profile`: platform "linux", arch "x86_64",
// cpuCores, memoryTotalBytes (or null), accelerators [], performanceClass
// and its recommendedModelId, recommendedProfile and reason.
nlohmann::ordered_json to_json(const HardwareProfile& profile);

}  // namespace sevanto::quorvel
