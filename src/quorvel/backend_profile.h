// The backend profile: "backend-profile.json" in the per-application cache
// folder (cache_dir), which says which backend the speech program runs with
// on this machine, with the real-time factors of the last calibration and the
// sentence that explains the choice. A profile stamped with another
// hardware fingerprint counts as absent. Thread-safe; writers replace the
// file whole (temporary file, fsync, rename), the last one wins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "quorvel/backend.h"
#include "quorvel/runtime_lookup.h"

namespace sevanto::quorvel {

class HardwareProbes;

inline constexpr std::string_view kBackendProfileFileName = "backend-profile.json";

struct BackendBenchmarkCache {
  std::uint32_t schema_version = 2;  // read as 1 when absent; never compared
  std::string fingerprint;           // current_fingerprint() when written
  QuorvelBackend backend = QuorvelBackend::kCpu;
  std::string checked_at;        // RFC 3339 UTC, not interpreted
  std::optional<float> cpu_rtf;  // seconds of processing per second of audio
  std::optional<float> gpu_rtf;
  std::string message;
};

// A JSON object with "fingerprint", "backend" ("cpu", "vulkan" or "metal"
// exactly), "checkedAt" and "message" required, "schemaVersion" (1 when
// absent), "cpuRtf" and "gpuRtf" (absent or null: none) optional, other keys
// ignored; none for anything else, a repeated key or text after the object.
std::optional<BackendBenchmarkCache> parse_backend_profile(std::string_view text);

// Pretty-printed, two-space indent, the seven keys in order, rtfs as null
// when none or not finite, floats in their shortest form that reads back as
// the same 32-bit value; no line break after the closing brace.
std::string format_backend_profile(const BackendBenchmarkCache& profile);

// cache_dir()/"backend-profile.json", creating the folder. Fails with
// cache_dir's "unknown path" or the folder's error text.
Result<std::filesystem::path> backend_cache_path();

// The stored profile when the file is a regular file that parses and
// carries the current fingerprint; none otherwise, never an error.
std::optional<BackendBenchmarkCache> read_backend_cache(HardwareProbes& hardware);

// Replaces the profile: schema 2, the current fingerprint, `backend`, now,
// the rtfs and `message`. Fails with backend_cache_path's error or the
// write's error text.
Result<void> write_backend_cache(HardwareProbes& hardware, QuorvelBackend backend, std::optional<float> cpu_rtf,
                                 std::optional<float> gpu_rtf, std::string_view message);

// The program of the backend the stored profile chose (CPU without a
// profile), or the CPU program when that one is not found; none when
// neither is.
std::optional<ResolvedRuntime> resolve_profile_runtime(HardwareProbes& hardware,
                                                       const std::optional<std::filesystem::path>& resource_folder);

}  // namespace sevanto::quorvel
