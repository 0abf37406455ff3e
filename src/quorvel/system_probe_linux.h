// The Linux answers of SystemProbe, read from files under /proc, /sys and
// /etc (whose roots a test may point at a fixture tree) and from one child
// program that names the PCI devices:
// - processor: the first "model name" of /proc/cpuinfo;
// - memory: the online blocks of /sys/devices/system/memory times their
//   block size, else MemTotal of /proc/meminfo;
// - adapters: /sys/class/drm/card<N>/device (PCI vendor and device ids,
//   amdgpu's mem_info_vram_total), named by `lspci -vmm -D` when it is
//   installed, otherwise by the vendor ("NVIDIA graphics adapter
//   [10de:2484]");
// - build: ID and VERSION_ID of /etc/os-release and the kernel release
//   (/proc/sys/kernel/osrelease).
// Thread-safe.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/system_probe.h"

namespace sevanto::quorvel {

struct LinuxProbeSources {
  std::filesystem::path proc_root = "/proc";
  std::filesystem::path sys_root = "/sys";
  std::filesystem::path etc_root = "/etc";
  // The program (and its arguments) that lists PCI devices in lspci's
  // machine-readable form with full slot names.
  std::vector<std::string> pci_listing = {"lspci", "-vmm", "-D"};
  // A child program still running after this is killed and its answer
  // dropped: a probe never holds its caller longer.
  std::chrono::milliseconds probe_time_limit{3000};
  // Logical processors; empty: the ones this process's affinity allows.
  std::function<std::optional<unsigned>()> logical_processors;
};

class LinuxSystemProbe final : public SystemProbe {
 public:
  // The child programs run through `runner`, which must outlive the probe.
  explicit LinuxSystemProbe(process::ProcessRunner& runner, LinuxProbeSources sources = {});

  std::string cpu_brand() override;
  std::optional<std::uint64_t> total_memory_bytes() override;
  std::vector<GpuInfo> graphics_adapters(const CancellationToken& cancellation) override;
  std::string system_build() override;
  std::optional<unsigned> logical_processors() override;

 private:
  process::ProcessRunner& runner_;
  LinuxProbeSources sources_;
};

}  // namespace sevanto::quorvel
