// What the operating system tells about the machine the engine runs on: the
// processor, the memory, the graphics adapters and the system's build. The
// portable engine sizes its work by these answers; each platform answers
// them in its own file (system_probe_linux.cpp). Implementations are
// thread-safe; every call asks the system afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cancellation.h"
#include "quorvel/gpu_info.h"

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::quorvel {

class SystemProbe {
 public:
  virtual ~SystemProbe() = default;

  // The processor's brand as the system names it, white space trimmed (it
  // may then be empty); "unknown" when the system does not say.
  virtual std::string cpu_brand() = 0;

  // Installed memory in bytes; none when the system does not say.
  virtual std::optional<std::uint64_t> total_memory_bytes() = 0;

  // Every graphics adapter the system lists, integrated ones included, in
  // the system's order. Child programs it runs are bounded by the probe's
  // time limit and stopped when `cancellation` is cancelled; a probe that
  // fails answers what it learnt without them, or nothing.
  virtual std::vector<GpuInfo> graphics_adapters(const CancellationToken& cancellation) = 0;

  // The operating system's build (a system update changes it); empty when
  // unknown.
  virtual std::string system_build() = 0;

  // Logical processors this process may run on; none when unknown.
  virtual std::optional<unsigned> logical_processors() = 0;
};

// The real machine's probe, owned by the caller; the child programs it asks
// run through `runner`, which must outlive it.
std::unique_ptr<SystemProbe> new_system_probe(process::ProcessRunner& runner);

}  // namespace sevanto::quorvel
