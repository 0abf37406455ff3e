// The graphics probe kept across launches: "gpu-probe.json" in the
// application data folder, {"key":..,"gpus":[..],"probed_at":..}, written
// compact. It counts only under the key of the run that reads it (the
// application version and the system's build), so an update of either
// probes again. Thread-safe; concurrent writers are last-writer-wins, and
// each file is whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/gpu_info.h"

namespace sevanto::quorvel::gpu_cache {

inline constexpr std::string_view kCacheFileName = "gpu-probe.json";

struct CacheFile {
  std::string key;
  std::vector<quorvel::GpuInfo> gpus;
  std::uint64_t probed_at = 0;  // Unix seconds
};

// A usable entry: the current key and at least one adapter.
struct StoredProbe {
  std::vector<quorvel::GpuInfo> gpus;
  std::uint64_t probed_at = 0;
};

// The application data folder's "gpu-probe.json"; none when the folder
// cannot be resolved (the disk cache is then neither read nor written).
std::optional<std::filesystem::path> cache_path();

// "{app_version}|{system_build}"; it ends with the "|" when the build is
// unknown.
std::string current_key(std::string_view app_version, std::string_view system_build);

// The file's content: an object with "key" and "gpus" (required) and
// "probed_at" (0 when absent), other keys ignored, or a [key, gpus,
// probed_at] array; none for anything else, a repeated key or text after it.
std::optional<CacheFile> parse_cache_file(std::string_view text);
std::string format_cache_file(const CacheFile& file);

// The entry at `path` when it is a readable cache file under `key` with at
// least one adapter; none otherwise (never an error).
std::optional<StoredProbe> read(const std::filesystem::path& path, std::string_view key);

// Stores `gpus` under `key`, probed at `now`, replacing the file whole
// (temporary file, fsync, rename). Nothing happens for an empty list;
// failures are dropped: the cache only saves a later probe.
void write(const std::filesystem::path& path, std::string_view key, const std::vector<quorvel::GpuInfo>& gpus,
           std::chrono::system_clock::time_point now);

}  // namespace sevanto::quorvel::gpu_cache
