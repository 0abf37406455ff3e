/*
 * Answers questions about the machine, with detect_gpu at the centre: the fingerprint, the
 * performance class and the profile all take their adapters from it. It tries the list in memory,
 * then the stored file, then a live probe, and fills the faster levels on the way back. A stale
 * stored list starts one thread that waits, probes and replaces both caches. probe_mutex_ covers
 * the list and refresh_mutex_ the thread and its stop flag; the two are never held together.
 */
#include "quorvel/hardware_probes.h"

#include <algorithm>
#include <system_error>

#include "config/app_config.h"
#include "quorvel/fingerprint.h"
#include "quorvel/gpu_cache.h"
#include "quorvel/system_probe.h"

namespace sevanto::quorvel {

HardwareProbes::HardwareProbes(SystemProbe& system, HardwareProbeOptions options)
    : system_(system), options_(std::move(options)) {}

HardwareProbes::~HardwareProbes() {
  {
    // Setting the flag under the mutex means the waiting thread cannot miss the wake-up, and a
    // later schedule_refresh sees it and starts nothing.
    std::lock_guard lock(refresh_mutex_);
    stopping_ = true;
  }
  refresh_wake_.notify_all();
  stop_.cancel();
  std::thread refresh;
  {
    std::lock_guard lock(refresh_mutex_);
    // The join must happen without the lock: run_refresh takes the same mutex, so joining while
    // holding it could deadlock.
    refresh = std::move(refresh_thread_);
  }
  if (refresh.joinable()) refresh.join();
}

std::optional<std::filesystem::path> HardwareProbes::cache_path() const {
  return options_.cache_path ? options_.cache_path() : gpu_cache::cache_path();
}

std::chrono::system_clock::time_point HardwareProbes::now() const {
  return options_.clock ? options_.clock() : std::chrono::system_clock::now();
}

std::string HardwareProbes::current_key() {
  return gpu_cache::current_key(options_.app_version ? *options_.app_version : config::identity().version,
                                system_.system_build());
}

std::vector<GpuInfo> HardwareProbes::detect_gpu_uncached() {
  return discrete_adapters(system_.graphics_adapters(stop_.token()));
}

std::vector<GpuInfo> HardwareProbes::detect_gpu() {
  {
    std::lock_guard lock(probe_mutex_);
    if (gpu_probe_) return *gpu_probe_;
  }
  const std::optional<std::filesystem::path> path = cache_path();
  const std::string key = current_key();
  if (path) {
    if (std::optional<gpu_cache::StoredProbe> stored = gpu_cache::read(*path, key)) {
      {
        // Even a stale list goes into memory, so later calls return at the top and do not reach
        // the age check.
        std::lock_guard lock(probe_mutex_);
        gpu_probe_ = stored->gpus;
      }
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
      // A clock before 1970 cannot age anything: the probe counts as fresh.
      if (seconds >= 0) {
        const std::uint64_t now_seconds = static_cast<std::uint64_t>(seconds);
        // A probe stamped in the future gets age 0, where a plain unsigned subtraction would wrap
        // to a huge age. With the default limit, 604799 seconds is fresh and 604800 is stale.
        const std::uint64_t age = now_seconds > stored->probed_at ? now_seconds - stored->probed_at : 0;
        if (age >= static_cast<std::uint64_t>(options_.stale_after.count())) schedule_refresh();
      }
      return stored->gpus;
    }
  }
  std::vector<GpuInfo> probed = detect_gpu_uncached();
  if (!probed.empty()) {
    {
      std::lock_guard lock(probe_mutex_);
      gpu_probe_ = probed;
    }
    if (path) gpu_cache::write(*path, key, probed, now());
  }
  return probed;
}

void HardwareProbes::schedule_refresh() {
  // Only the first caller gets past the exchange. The flag is never reset, so a failed thread
  // start is not tried again.
  if (refresh_scheduled_.exchange(true)) return;
  // Held through the assignment, so the destructor finds either no thread or one it can join.
  std::lock_guard lock(refresh_mutex_);
  if (stopping_) return;
  try {
    refresh_thread_ = std::thread([this] { run_refresh(); });
  } catch (const std::system_error&) {
    // No thread, no refresh: the stored list keeps serving this process.
  }
}

void HardwareProbes::run_refresh() {
  {
    std::unique_lock lock(refresh_mutex_);
    // True means the object is being destroyed; false means the delay ran out and the probe is
    // due.
    if (refresh_wake_.wait_for(lock, options_.refresh_delay, [this] { return stopping_; })) return;
  }
  std::vector<GpuInfo> probed = detect_gpu_uncached();
  // An empty or cancelled probe leaves the list in memory and the stored file as they were.
  if (probed.empty() || stop_.is_cancelled()) return;
  {
    std::lock_guard lock(probe_mutex_);
    gpu_probe_ = probed;
  }
  if (std::optional<std::filesystem::path> path = cache_path()) gpu_cache::write(*path, current_key(), probed, now());
}

std::string HardwareProbes::current_fingerprint() {
  std::call_once(fingerprint_once_, [this] {
    const std::string brand = system_.cpu_brand();
    const std::uint64_t memory = system_.total_memory_bytes().value_or(0);
    std::vector<std::string> names;
    // detect_gpu returns a copy, so moving the names out leaves the cached list intact.
    for (GpuInfo& gpu : detect_gpu()) names.push_back(std::move(gpu.name));
    fingerprint_ = compute_fingerprint(brand, memory, std::move(names));
  });
  return fingerprint_;
}

PerformanceClass HardwareProbes::current_performance_class() {
  const std::optional<std::uint64_t> memory = system_.total_memory_bytes();
  return classify_performance(memory, detect_gpu(), system_.logical_processors());
}

HardwareProfile HardwareProbes::hardware_profile() {
  HardwareProfile profile;
  const std::optional<unsigned> cores = system_.logical_processors();
  // The fallback of 4 goes into the profile only. The classification below gets the unreplaced
  // value, where unknown counts as 0.
  profile.cpu_cores = cores.value_or(4);
  profile.memory_total_bytes = system_.total_memory_bytes();
  profile.performance = classify_performance(profile.memory_total_bytes, detect_gpu(), cores);
  return profile;
}

}  // namespace sevanto::quorvel
