/*
 * Checks what the Linux probe answers about processor, memory, graphics cards and system build,
 * and how these answers feed the hardware fingerprint. Each fixture test writes the files it needs
 * and then builds a probe on the temporary roots, so a missing file is the starting state. Shell
 * scripts take the place of lspci but run through the real process runner, so time limits and
 * cancellation act on real processes. The last test asks the machine itself and therefore checks
 * bounds, not exact values.
 */
#include "quorvel/system_probe_linux.h"

#include <gtest/gtest.h>

#include <chrono>

#include "process/process_runner.h"
#include "quorvel/fingerprint.h"
#include "quorvel/hardware_probes.h"
#include "quorvel_test_support.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using namespace std::chrono_literals;
using sevanto::testing::TemporaryFolder;
using testing::write_text;

// A fake /proc, /sys and /etc, and a fake lspci, in a temporary folder.
class SystemProbeLinuxTest : public ::testing::Test {
 protected:
  std::filesystem::path proc() const { return folder_.path() / "proc"; }
  std::filesystem::path sys() const { return folder_.path() / "sys"; }
  std::filesystem::path etc() const { return folder_.path() / "etc"; }
  std::filesystem::path memory() const { return sys() / "devices/system/memory"; }

  // A PCI graphics card /sys/class/drm/card<number>.
  void add_card(int number, const std::string& slot, const std::string& vendor, const std::string& device,
                std::optional<std::string> vram = std::nullopt) {
    // The values end in a line break, as in the real sysfs files, so the probe has to trim them.
    // The slot is what ties a card to its entry in the lspci listing. Without vram the memory file
    // is absent, and the adapter is expected to have no memory size.
    const std::filesystem::path card = sys() / "class/drm" / ("card" + std::to_string(number)) / "device";
    write_text(card / "vendor", vendor + "\n");
    write_text(card / "device", device + "\n");
    write_text(card / "uevent", "DRIVER=x\nPCI_CLASS=30000\nPCI_SLOT_NAME=" + slot + "\n");
    if (vram) write_text(card / "mem_info_vram_total", *vram + "\n");
  }

  // An executable shell script standing in for lspci.
  std::vector<std::string> script(const std::string& body) {
    // Each script gets its own number, so one test can hold several probes with different listings
    // without one overwriting another.
    const std::filesystem::path file = folder_.path() / ("lspci-" + std::to_string(++scripts_));
    write_text(file, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return {file.string()};
  }

  // By default the listing program is a path that should not exist, which gives the answers of a
  // system without lspci. The processor count is fixed at 6, so tests do not depend on the machine
  // they run on.
  LinuxSystemProbe probe(std::vector<std::string> pci_listing = {"/no/lspci"}, std::chrono::milliseconds limit = 3s) {
    return LinuxSystemProbe(*runner_, {.proc_root = proc(),
                                       .sys_root = sys(),
                                       .etc_root = etc(),
                                       .pci_listing = std::move(pci_listing),
                                       .probe_time_limit = limit,
                                       .logical_processors = [] { return std::optional<unsigned>(6); }});
  }

  TemporaryFolder folder_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  int scripts_ = 0;
};

TEST_F(SystemProbeLinuxTest, TheBrandIsTheFirstModelName) {
  // An empty model name stays empty; "unknown" is kept for a missing line or a missing file. The
  // second processor's name in the first row must not replace the first.
  const struct {
    const char* name;
    std::optional<std::string> cpuinfo;
    std::string brand;
  } cases[] = {
      {"first processor's",
       "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t:  AMD Ryzen 7 5800X  \n\n"
       "processor\t: 1\nmodel name\t: Other\n",
       "AMD Ryzen 7 5800X"},
      {"empty after trimming", "processor\t: 0\nmodel name\t: \t\n", ""},
      {"no model name", "processor\t: 0\nCPU implementer\t: 0x41\n", "unknown"},
      {"no file", std::nullopt, "unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the last row, which writes no file, would read the text of the row before it.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(proc() / "cpuinfo");
    if (c.cpuinfo) write_text(proc() / "cpuinfo", *c.cpuinfo);
    EXPECT_EQ(probe().cpu_brand(), c.brand);
  }
}

TEST_F(SystemProbeLinuxTest, MemoryIsTheOnlineBlocksElseMemTotal) {
  EXPECT_EQ(probe().total_memory_bytes(), std::nullopt);
  write_text(proc() / "meminfo", "MemTotal:       24682120 kB\nMemFree:  1 kB\n");
  EXPECT_EQ(probe().total_memory_bytes(), std::uint64_t{24682120} * 1024) << "MemTotal without memory blocks";

  // The block size is hexadecimal without a prefix: 0x8000000 is 134217728 bytes, or 128 MiB. Four
  // online blocks thus give 512 MiB.
  write_text(memory() / "block_size_bytes", "8000000\n");
  // The numbers jump from 1 to 32, so the total has to come from counting blocks, not from the
  // highest number.
  for (const char* block : {"memory0", "memory1", "memory32", "memory33"})
    write_text(memory() / block / "online", "1\n");
  write_text(memory() / "memory34/online", "0\n");
  // Neither of these two entries is a memory block, although they lie in the same folder; counting
  // them would raise the total.
  std::filesystem::create_directories(memory() / "power");
  write_text(memory() / "auto_online_blocks", "online\n");
  EXPECT_EQ(probe().total_memory_bytes(), std::uint64_t{4} * 128 * 1024 * 1024) << "offline blocks left out";

  // A block size that is no number makes the blocks useless, so the answer goes back to MemTotal.
  write_text(memory() / "block_size_bytes", "zero\n");
  EXPECT_EQ(probe().total_memory_bytes(), std::uint64_t{24682120} * 1024);
}

TEST_F(SystemProbeLinuxTest, AdaptersAreTheDrmCardsNamedByLspci) {
  EXPECT_TRUE(probe().graphics_adapters({}).empty()) << "no /sys/class/drm";
  // The cards are added out of order, while the expected lists run card0, card1, card10.
  add_card(1, "0000:01:00.0", "0x10de", "0x2484");
  add_card(0, "0000:00:02.0", "0x8086", "0x9bc5");
  add_card(10, "0000:03:00.0", "0x1002", "0x73bf", "17163091968");
  // A connector, a render node and a card without ids must not appear as adapters, or one piece of
  // hardware would be listed more than once or without a name.
  std::filesystem::create_directories(sys() / "class/drm/card1-HDMI-A-1");
  std::filesystem::create_directories(sys() / "class/drm/renderD128/device");
  std::filesystem::create_directories(sys() / "class/drm/card2/device");  // no PCI ids: a virtual display

  const std::vector<GpuInfo> unnamed = {
      {"Intel graphics adapter [8086:9bc5]", std::nullopt},
      {"NVIDIA graphics adapter [10de:2484]", std::nullopt},
      {"AMD graphics adapter [1002:73bf]", 17163091968},
  };
  // Without a usable listing, the name is made from the vendor and the two ids. The second probe's
  // script prints text but exits with 1, and its output is ignored.
  EXPECT_EQ(probe().graphics_adapters({}), unnamed) << "lspci not installed";
  EXPECT_EQ(probe(script("echo broken; exit 1")).graphics_adapters({}), unnamed) << "lspci failed";

  // Entries are matched by slot. The audio device has no card and is dropped, card10 at
  // 0000:03:00.0 has no entry and keeps its made-up name, and the SVendor and SDevice lines do not
  // enter the name. The quoted END keeps the shell from changing the text.
  const std::vector<std::string> lspci = script(
      "cat <<'END'\n"
      "Slot:\t0000:00:02.0\nClass:\tVGA compatible controller\nVendor:\tIntel Corporation\n"
      "Device:\tCometLake-H GT2 [UHD Graphics]\n\n"
      "Slot:\t0000:00:1f.3\nClass:\tAudio device\nVendor:\tIntel Corporation\nDevice:\tComet Lake PCH cAVS\n\n"
      "Slot:\t0000:01:00.0\nClass:\tVGA compatible controller\nVendor:\tNVIDIA Corporation\n"
      "Device:\tGA104 [GeForce RTX 3070]\nSVendor:\tMicro-Star International\nSDevice:\tDevice 3903\nRev:\ta1\n"
      "END");
  EXPECT_EQ(probe(lspci).graphics_adapters({}),
            (std::vector<GpuInfo>{{"Intel Corporation CometLake-H GT2 [UHD Graphics]", std::nullopt},
                                  {"NVIDIA Corporation GA104 [GeForce RTX 3070]", std::nullopt},
                                  {"AMD graphics adapter [1002:73bf]", 17163091968}}));
}

TEST_F(SystemProbeLinuxTest, AHangingLspciIsKilledAtTheLimitAndTheAdaptersStillCome) {
  add_card(0, "0000:01:00.0", "0x10de", "0x2484");
  // With exec, sleep takes the place of the shell, so the process that is killed is the one that
  // hangs. The 5 second bound lies far above the 200 ms limit and far below the 30 seconds of
  // sleep.
  LinuxSystemProbe hanging = probe(script("exec sleep 30"), 200ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(hanging.graphics_adapters({}),
            (std::vector<GpuInfo>{{"NVIDIA graphics adapter [10de:2484]", std::nullopt}}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

  // Cancelling (the application quits) stops the probe as well.
  LinuxSystemProbe patient = probe(script("exec sleep 30"), 30s);
  // The token is cancelled before the call. As the limit here is 30 seconds, the cancellation
  // alone can keep the time under 10 seconds, which is counted from the start of the first probe.
  CancellationSource quitting;
  quitting.cancel();
  EXPECT_EQ(patient.graphics_adapters(quitting.token()).size(), 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(SystemProbeLinuxTest, TheBuildIsTheSystemsIdVersionAndKernel) {
  // Missing parts are left out without stray spaces: first nothing is known, then just the kernel,
  // then all three. VERSION and ID_LIKE resemble the keys in use and must not be mistaken for
  // them.
  EXPECT_EQ(probe().system_build(), "");
  write_text(proc() / "sys/kernel/osrelease", "6.1.0-18-amd64\n");
  EXPECT_EQ(probe().system_build(), "6.1.0-18-amd64");
  write_text(etc() / "os-release",
             "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
             "VERSION=\"12 (bookworm)\"\nID=debian\nID_LIKE='x'\n");
  EXPECT_EQ(probe().system_build(), "debian 12 6.1.0-18-amd64");
  EXPECT_EQ(probe().logical_processors(), 6u);
}

TEST_F(SystemProbeLinuxTest, ANewAdapterChangesTheFingerprintOfTheNextRun) {
  write_text(proc() / "cpuinfo", "model name\t: AMD Ryzen 7 5800X\n");
  write_text(proc() / "meminfo", "MemTotal: 16384 kB\n");
  add_card(0, "0000:01:00.0", "0x1002", "0x73bf", "17163091968");
  LinuxSystemProbe system = probe();
  // Without a cache path, a second HardwareProbes has no stored answer to take over and must ask
  // the system again, as the next run of the application would.
  const HardwareProbeOptions no_disk_cache{.cache_path = [] { return std::optional<std::filesystem::path>(); }};
  HardwareProbes running(system, no_disk_cache);
  // The first answer has to be taken before the second card is added, because the running object
  // keeps it. The expected memory is 16384 kB times 1024, or 16777216 bytes.
  const std::string fingerprint = running.current_fingerprint();
  EXPECT_EQ(fingerprint, compute_fingerprint("AMD Ryzen 7 5800X", 16384 * 1024, {"AMD graphics adapter [1002:73bf]"}));
  EXPECT_EQ(HardwareProbes(system, no_disk_cache).current_fingerprint(), fingerprint) << "stable across runs";

  add_card(1, "0000:02:00.0", "0x10de", "0x2484");
  EXPECT_EQ(running.current_fingerprint(), fingerprint) << "kept for the running process";
  EXPECT_NE(HardwareProbes(system, no_disk_cache).current_fingerprint(), fingerprint);
}

TEST(SystemProbeLinuxOnThisMachineTest, AnswersFromTheRealSystem) {
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  const std::unique_ptr<SystemProbe> system = new_system_probe(*runner);
  SystemProbe& probe = *system;
  EXPECT_NE(probe.cpu_brand(), "unknown");
  ASSERT_TRUE(probe.total_memory_bytes().has_value());
  // The bound is 256 MiB, shifted as a 64-bit number.
  EXPECT_GT(*probe.total_memory_bytes(), std::uint64_t{256} << 20);
  EXPECT_NE(probe.system_build(), "");
  ASSERT_TRUE(probe.logical_processors().has_value());
  EXPECT_GE(*probe.logical_processors(), 1u);
  const auto start = std::chrono::steady_clock::now();
  // A machine without a graphics card gives an empty list, which passes; a listed adapter must
  // have a name.
  for (const GpuInfo& gpu : probe.graphics_adapters({})) EXPECT_FALSE(gpu.name.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

}  // namespace
}  // namespace sevanto::quorvel
