// The engine's view of the machine: the graphics adapters through their
// caches, the hardware fingerprint, the performance class and the hardware
// profile, built on a SystemProbe.
//
// The adapter list is cached in memory for the process (once a probe found
// an adapter) and on disk in "gpu-probe.json" across launches, keyed by the
// application version and the system's build. A stored list 7 days old or
// older is still answered at once and refreshed by one background probe a
// minute later, at most once per object. An empty probe is never cached, so
// a machine without a discrete adapter probes on every call.
//
// Thread-safe: any thread may call anything. The memory cache is locked only
// to copy a list in or out, never across a probe or a file access. One
// object serves the whole application; destroying it stops the background
// refresh (killing its probe) and waits for it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/cancellation.h"
#include "quorvel/gpu_info.h"
#include "quorvel/hardware_profile.h"

namespace sevanto::quorvel {

class SystemProbe;

struct HardwareProbeOptions {
  // The version in the cache key. Default: this build's version.
  std::optional<std::string> app_version;
  // Where the graphics probe is kept across launches; none: not kept.
  // Default: gpu_cache::cache_path() (the application data folder).
  std::function<std::optional<std::filesystem::path>()> cache_path;
  // A stored probe this old or older is refreshed in the background.
  std::chrono::seconds stale_after{std::chrono::hours(24 * 7)};
  // How long after first using a stale probe the refresh probes. Later
  // rather than at once: the launch that found it has enough to do.
  std::chrono::milliseconds refresh_delay{std::chrono::seconds(60)};
  // The wall clock (probe ages, "probed_at"). Default: the system clock.
  std::function<std::chrono::system_clock::time_point()> clock;
};

class HardwareProbes {
 public:
  // `system` must outlive this object.
  explicit HardwareProbes(SystemProbe& system, HardwareProbeOptions options = {});
  ~HardwareProbes();
  HardwareProbes(const HardwareProbes&) = delete;
  HardwareProbes& operator=(const HardwareProbes&) = delete;

  // The discrete adapters: from memory when a probe is held; else from
  // "gpu-probe.json" when it holds a list under the current key (starting
  // the refresh when it is stale); else probing now, keeping and storing a
  // non-empty result. Never fails: a failed probe is an empty list.
  std::vector<GpuInfo> detect_gpu();

  // The discrete adapters, probing now, no cache involved.
  std::vector<GpuInfo> detect_gpu_uncached();

  // The fingerprint of the processor brand, the memory (0 when unknown) and
  // the names of detect_gpu(); computed on the first call, then the same
  // for the life of the object, even when a refresh finds other adapters.
  std::string current_fingerprint();

  PerformanceClass current_performance_class();
  HardwareProfile hardware_profile();

  // The graphics cache's key for this run: version "|" system build.
  std::string current_key();

  // Test hook: whether the background refresh has been started.
  bool refresh_scheduled_for_testing() const { return refresh_scheduled_.load(); }

 private:
  void schedule_refresh();
  void run_refresh();
  std::optional<std::filesystem::path> cache_path() const;
  std::chrono::system_clock::time_point now() const;

  SystemProbe& system_;
  HardwareProbeOptions options_;

  std::mutex probe_mutex_;
  std::optional<std::vector<GpuInfo>> gpu_probe_;  // guarded by probe_mutex_

  std::once_flag fingerprint_once_;
  std::string fingerprint_;

  std::atomic<bool> refresh_scheduled_{false};
  std::mutex refresh_mutex_;
  std::condition_variable refresh_wake_;
  bool stopping_ = false;       // guarded by refresh_mutex_
  std::thread refresh_thread_;  // guarded by refresh_mutex_
  CancellationSource stop_;     // kills the refresh's probe at destruction
};

}  // namespace sevanto::quorvel
