/*
 * Sorts a machine into one of three classes and turns that class into a model recommendation and a
 * JSON summary. classify_performance makes the decision, and the name and the recommendation are
 * then plain lookups on its result. Nothing here changes after it is built.
 */
#include "quorvel/hardware_profile.h"

#include <algorithm>
#include <string>

namespace sevanto::quorvel {
namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

}  // namespace

std::string_view performance_class_name(PerformanceClass performance) {
  switch (performance) {
    case PerformanceClass::kGpuHigh: return "gpuHigh";
    case PerformanceClass::kCpuStrong: return "cpuStrong";
    case PerformanceClass::kCpuWeak: return "cpuWeak";
  }
  // Reached only by a value outside the enumeration; recommendation_for falls back to the same
  // class.
  return "cpuWeak";
}

PerformanceClass classify_performance(std::optional<std::uint64_t> memory_bytes, const std::vector<GpuInfo>& gpus,
                                      std::optional<unsigned> logical_processors) {
  if (!memory_bytes) return PerformanceClass::kCpuWeak;
  std::optional<std::uint64_t> largest;
  for (const GpuInfo& gpu : gpus) {
    // Adapters that report no memory are passed over. If none reports any, `largest` stays empty
    // and the processor rule decides.
    if (gpu.vram_bytes) largest = std::max(largest.value_or(0), *gpu.vram_bytes);
  }
  if (largest && *largest >= 8 * kGiB) {
    // This branch is final. A 12 GiB adapter with 16 GiB of memory gives gpuHigh; with 8 GiB of
    // memory it gives cpuWeak, even on 16 cores. A 6 GiB adapter does not get here, so 8 cores and
    // 32 GiB of memory still give cpuStrong.
    return *memory_bytes >= 16 * kGiB ? PerformanceClass::kGpuHigh : PerformanceClass::kCpuWeak;
  }
  if (logical_processors.value_or(0) >= 8 && *memory_bytes >= 16 * kGiB) return PerformanceClass::kCpuStrong;
  return PerformanceClass::kCpuWeak;
}

const Recommendation& recommendation_for(PerformanceClass performance) {
  // Static, because the function returns references to these records.
  static const Recommendation kGpuHigh{
      "large-v3-turbo-q5_0", "quality",
      "Hardware acceleration and memory are available, so Sevanto can prioritize local accuracy."};
  static const Recommendation kCpuStrong{
      "small", "balanced", "CPU and memory look suitable for balanced local dictation without forcing a large model."};
  static const Recommendation kCpuWeak{
      "base", "fast", "This machine appears resource constrained or CPU-only, so Sevanto prioritizes latency."};
  switch (performance) {
    case PerformanceClass::kGpuHigh: return kGpuHigh;
    case PerformanceClass::kCpuStrong: return kCpuStrong;
    case PerformanceClass::kCpuWeak: return kCpuWeak;
  }
  return kCpuWeak;
}

nlohmann::ordered_json to_json(const HardwareProfile& profile) {
  const Recommendation& recommended = recommendation_for(profile.performance);
  nlohmann::ordered_json value;
  value["platform"] = "linux";
  value["arch"] = "x86_64";
  value["cpuCores"] = profile.cpu_cores;
  // Set to null first, so the key is present and keeps its place in the order when the memory is
  // unknown.
  value["memoryTotalBytes"] = nullptr;
  if (profile.memory_total_bytes) value["memoryTotalBytes"] = *profile.memory_total_bytes;
  value["accelerators"] = nlohmann::ordered_json::array();
  value["performanceClass"] = std::string(performance_class_name(profile.performance));
  value["recommendedModelId"] = std::string(recommended.model_id);
  value["recommendedProfile"] = std::string(recommended.profile);
  value["reason"] = std::string(recommended.reason);
  return value;
}

}  // namespace sevanto::quorvel
