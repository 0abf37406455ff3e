/*
 * Checks how the machine's graphics adapters are detected, remembered and refreshed, and how
 * fingerprint, performance class and recommended model follow from the hardware. An answer can
 * come from three places: the object's memory, the JSON file an earlier object left, or a new
 * probe of the system. The fixture supplies a fake system that counts probes, a fixed clock and a
 * temporary cache file, so a test can tell from the count which place answered. Objects made one
 * after another on the same file stand for successive launches. The later tests leave the fixture
 * aside and use hand-built /proc and /sys trees, and finally the machine they run on.
 */
#include "quorvel/hardware_probes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "process/process_runner.h"
#include "quorvel/fingerprint.h"
#include "quorvel/gpu_cache.h"
#include "quorvel/system_probe_linux.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using namespace std::chrono_literals;
using sevanto::testing::read_file;
using sevanto::testing::TemporaryFolder;
using testing::write_text;
using Gpus = std::vector<GpuInfo>;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
// The fake clock's time in seconds. It appears literally as 1700000000 in the JSON texts below, so
// the two must change together.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kDay = 24 * 3600;
// The key a cache file must carry to be used by make() with its default version: application
// version, a bar, then the system build the fake reports unless a test changes it.
const char kKey[] = "0.3.61|debian 12 6.1.0";

class HardwareProbesTest : public ::testing::Test {
 protected:
  // Each call gives an object with empty memory over the same file, fake system and clock. The
  // default delay of a minute keeps a background refresh from running within a test. The lambdas
  // hold the fixture's address, so the object must be gone before the fixture is; as a local of
  // the test body it is.
  std::unique_ptr<HardwareProbes> make(std::string version = "0.3.61", std::chrono::milliseconds delay = 60s) {
    return std::make_unique<HardwareProbes>(
        system_,
        HardwareProbeOptions{
            .app_version = version,
            .cache_path = [this] { return std::optional<std::filesystem::path>(file_); },
            .refresh_delay = delay,
            .clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now_.load())); }});
  }

  // Polls detect_gpu until it answers `expected`, for at most 10 s.
  bool eventually_detects(HardwareProbes& probes, const Gpus& expected) {
    for (int i = 0; i < 1000; ++i) {
      if (probes.detect_gpu() == expected) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  TemporaryFolder folder_;
  // Declared after folder_, because its initializer reads that member.
  const std::filesystem::path file_ = folder_.path() / "data" / "gpu-probe.json";
  testing::FakeSystemProbe system_;
  // Atomic because a background refresh stamps its result with this clock from another thread.
  std::atomic<std::int64_t> now_{kNow};
};

TEST_F(HardwareProbesTest, ProbesOnceThenAnswersFromMemoryAndKeepsTheProbeOnDisk) {
  // The Intel adapter is left out of the answer and the file; the NVIDIA one stays, with 2 * 2^30
  // = 2147483648 bytes.
  system_.set_adapters({{"Intel Iris Plus", std::nullopt}, {"NVIDIA GeForce GT 750M", 2 * kGiB}});
  auto probes = make();
  const Gpus discrete = {{"NVIDIA GeForce GT 750M", 2 * kGiB}};
  EXPECT_EQ(probes->detect_gpu(), discrete);
  EXPECT_EQ(probes->detect_gpu(), discrete);
  EXPECT_EQ(system_.probes(), 1);
  // Comparing the whole text also pins the order of the fields, which a check of parsed values
  // would miss.
  EXPECT_EQ(read_file(file_),
            R"({"key":"0.3.61|debian 12 6.1.0","gpus":[{"name":"NVIDIA GeForce GT 750M","vramBytes":2147483648}],)"
            R"("probed_at":1700000000})");
  // The stored time equals the clock's, so the list has age zero and needs no refresh.
  EXPECT_FALSE(probes->refresh_scheduled_for_testing());
}

TEST_F(HardwareProbesTest, TheFileServesTheSameVersionAndBuildAndAnyOtherProbesAgain) {
  system_.set_adapters({{"AMD Radeon Pro 560", 4 * kGiB}});
  // The object dies at the end of this statement, so what the next one knows can come only from
  // the file.
  make()->detect_gpu();
  // The added adapter goes unseen while the key stays the same: the next call still answers one
  // adapter and the count stays 1.
  system_.set_adapters({{"AMD Radeon Pro 560", 4 * kGiB}, {"NVIDIA eGPU", std::nullopt}});

  EXPECT_EQ(make()->detect_gpu(), (Gpus{{"AMD Radeon Pro 560", 4 * kGiB}})) << "a later launch of the same build";
  EXPECT_EQ(system_.probes(), 1);

  const Gpus both = {{"AMD Radeon Pro 560", 4 * kGiB}, {"NVIDIA eGPU", std::nullopt}};
  // The version is part of the key, so the file no longer matches. The probe finds both adapters
  // and rewrites the file under the new key.
  EXPECT_EQ(make("0.3.62")->detect_gpu(), both) << "an application update";
  EXPECT_EQ(system_.probes(), 2);
  EXPECT_EQ(gpu_cache::parse_cache_file(read_file(file_))->key, "0.3.62|debian 12 6.1.0");

  system_.build = "debian 13 6.12.0";
  EXPECT_EQ(make("0.3.62")->detect_gpu(), both) << "a system update";
  EXPECT_EQ(system_.probes(), 3);
  EXPECT_EQ(gpu_cache::parse_cache_file(read_file(file_))->key, "0.3.62|debian 13 6.12.0");
  // The probe for the new build was stored under its own key, so this launch reads the file and
  // the count stays at 3.
  EXPECT_EQ(make("0.3.62")->detect_gpu(), both);
  EXPECT_EQ(system_.probes(), 3);
}

TEST_F(HardwareProbesTest, WithoutADiscreteAdapterNothingIsKeptAndEveryCallProbes) {
  system_.set_adapters({{"Intel UHD Graphics 630", std::nullopt}});
  // The key matches but the list is empty, and an empty list does not count as an answer: both
  // calls below probe, which makes the count 2.
  write_text(file_, std::string(R"({"key":")") + kKey + R"(","gpus":[],"probed_at":1700000000})");
  auto probes = make();
  EXPECT_EQ(probes->detect_gpu(), Gpus{});
  EXPECT_EQ(probes->detect_gpu(), Gpus{});
  EXPECT_EQ(system_.probes(), 2);
  EXPECT_EQ(gpu_cache::parse_cache_file(read_file(file_))->gpus, Gpus{}) << "not rewritten";
}

TEST_F(HardwareProbesTest, OnlyAWholeFileUnderTheCurrentKeyIsUsed) {
  const std::string key = kKey;
  const struct {
    const char* name;
    std::string content;
    // Whether the file answers the call; if not, exactly one probe must.
    bool used;
  } cases[] = {
      {"object", R"({"key":")" + key + R"(","gpus":[{"name":"AMD a","vramBytes":1}],"probed_at":1700000000})", true},
      {"array, vram absent", R"([")" + key + R"(",[{"name":"AMD a"}],1700000000])", true},
      {"adapter as array, extra keys",
       R"({"x":1,"key":")" + key + R"(","gpus":[["AMD a",null]],"probed_at":1700000000})", true},
      {"key repeated", R"({"key":")" + key + R"(","key":")" + key + R"(","gpus":[{"name":"AMD a"}]})", false},
      {"another key", R"({"key":"0.3.60|debian 12 6.1.0","gpus":[{"name":"AMD a"}]})", false},
      {"no gpus", R"({"key":")" + key + R"("})", false},
      {"vram not a number", R"({"key":")" + key + R"(","gpus":[{"name":"AMD a","vramBytes":"4 GB"}]})", false},
      {"half written", R"({"key":")" + key + R"(","gpus":[{"name":"AMD a")", false},
      {"text after it", R"({"key":")" + key + R"(","gpus":[{"name":"AMD a"}]} x)", false},
  };
  system_.set_adapters({{"AMD probed", std::nullopt}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each case, because a case that probes replaces the file with a good one
    // that would serve the next.
    write_text(file_, c.content);
    const int before = system_.probes();
    make()->detect_gpu();
    EXPECT_EQ(system_.probes() - before, c.used ? 0 : 1);
  }
  // A named pipe in the file's place is passed over without blocking.
  std::filesystem::remove(file_);
  // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang the
  // test. The path was removed first because mkfifo fails on an existing one.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(make()->detect_gpu(), (Gpus{{"AMD probed", std::nullopt}}));
}

TEST_F(HardwareProbesTest, AStaleFileIsAnsweredAtOnceAndRefreshedOnceInTheBackground) {
  const Gpus stored = {{"AMD Radeon old", std::nullopt}};
  const Gpus current = {{"AMD Radeon new", 8 * kGiB}};
  system_.set_adapters(current);
  // Six days old: fresh.
  write_text(file_, R"({"key":")" + std::string(kKey) + R"(","gpus":[{"name":"AMD Radeon old"}],"probed_at":)" +
                        std::to_string(kNow - 6 * kDay) + "}");
  // The single probe counted further down spans both objects of this test, so this one must not
  // cause any, although its delay is just 1 ms.
  EXPECT_EQ(make("0.3.61", 1ms)->detect_gpu(), stored);
  // Without "probed_at" it is as old as can be.
  write_text(file_, R"({"key":")" + std::string(kKey) + R"(","gpus":[{"name":"AMD Radeon old"}]})");
  // The delay leaves room for the two reads below, which must come before
  // the refresh, even on a machine that holds this thread up for a while.
  auto probes = make("0.3.61", 500ms);
  // Taken while the old list is still in use, so that the comparison after the refresh means
  // something.
  const std::string fingerprint = probes->current_fingerprint();
  EXPECT_EQ(probes->detect_gpu(), stored);
  EXPECT_TRUE(probes->refresh_scheduled_for_testing());
  // The checks that follow make sense only once the refresh has happened, so the test stops here
  // if it does not come.
  ASSERT_TRUE(eventually_detects(*probes, current));
  EXPECT_EQ(system_.probes(), 1);
  const std::string refreshed =
      R"({"key":")" + std::string(kKey) +
      R"(","gpus":[{"name":"AMD Radeon new","vramBytes":8589934592}],"probed_at":1700000000})";
  // The new list may be visible in memory before the file is written, so the file gets its own
  // wait of up to 1000 * 10 ms = 10 s.
  for (int i = 0; i < 1000 && read_file(file_) != refreshed; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(read_file(file_), refreshed);
  EXPECT_EQ(probes->current_fingerprint(), fingerprint) << "the fingerprint stays for the process";

  EXPECT_EQ(probes->detect_gpu(), current);
  EXPECT_EQ(system_.probes(), 1) << "the refreshed list is served from memory";
}

TEST_F(HardwareProbesTest, DestroyingStopsAPendingRefresh) {
  write_text(file_, R"({"key":")" + std::string(kKey) + R"(","gpus":[{"name":"AMD Radeon old"}]})");
  const auto start = std::chrono::steady_clock::now();
  {
    // The file has no "probed_at" and is therefore stale: the call answers from it and leaves a
    // refresh waiting.
    auto probes = make();  // refreshes after a minute
    probes->detect_gpu();
    EXPECT_TRUE(probes->refresh_scheduled_for_testing());
  }
  // The limit is half the refresh delay of 60 s, so a destructor that sat out the delay would fail
  // here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  // The waiting refresh is dropped, not run early on the way out.
  EXPECT_EQ(system_.probes(), 0);
}

TEST_F(HardwareProbesTest, TheFingerprintHashesBrandMemoryAndSortedAdapterNames) {
  // Fixed digests pin the exact bytes that are hashed. Any change to that form gives existing
  // machines a new fingerprint.
  EXPECT_EQ(compute_fingerprint("unknown", 0, {}), "051aa44612b7af0976b165d314bc989f94d359549f7f0cc81ee5b7855f16575e");
  EXPECT_EQ(compute_fingerprint("Intel(R) Core(TM) i7", 16 * kGiB, {"radeon x", "AMD y"}),
            "7da136aa046997555a809c240d2bcfaf6dc011ede7c5ac3b35f7e5bf5d3c09a6");

  system_.brand = "Intel(R) Core(TM) i7";
  // With the Intel adapter left out, this is the same input as the direct call above, so the same
  // digest must come out. Memory is not set here, so the fake has to start with 16 GiB.
  system_.set_adapters({{"radeon x", std::nullopt}, {"Intel HD", std::nullopt}, {"AMD y", 2 * kGiB}});
  auto probes = make();
  EXPECT_EQ(probes->current_fingerprint(), "7da136aa046997555a809c240d2bcfaf6dc011ede7c5ac3b35f7e5bf5d3c09a6");
  EXPECT_EQ(probes->current_fingerprint(), probes->current_fingerprint());

  // A new adapter: the next process (a new object, a new build's key) has another fingerprint.
  system_.set_adapters({{"radeon x", std::nullopt}, {"AMD y", 2 * kGiB}, {"NVIDIA RTX 4090", 24 * kGiB}});
  // The version has to differ as well: under the old key the file would serve the old adapters and
  // hide the new one.
  EXPECT_NE(make("0.3.62")->current_fingerprint(), probes->current_fingerprint());

  system_.brand = "unknown";
  system_.memory = std::nullopt;
  system_.set_adapters({});
  // Memory that cannot be read is hashed as 0. Yet another version keeps the file just written for
  // 0.3.62 from answering.
  EXPECT_EQ(make("0.3.63")->current_fingerprint(), compute_fingerprint("unknown", 0, {}));
}

// The performance class on fixture trees of /proc and /sys: memory in 1 GiB
// blocks, an AMD card with its memory, the cores.
TEST(HardwareProfileTest, ClassesFollowMemoryAdapterMemoryAndCores) {
  // The rows sit on the limits. gpuHigh takes 16 GiB of memory and 8 GiB on the adapter, and 2
  // cores are enough for it; one byte less on the adapter falls back to the CPU classes. cpuStrong
  // takes 16 GiB and 8 cores. An unknown value counts as too little.
  const struct {
    std::optional<unsigned> memory_gib;
    std::optional<std::uint64_t> vram;
    std::optional<unsigned> cores;
    const char* performance;
  } cases[] = {
      {std::nullopt, 24 * kGiB, 32u, "cpuWeak"},
      {16, 8 * kGiB, 2u, "gpuHigh"},
      {15, 8 * kGiB, 16u, "cpuWeak"},
      {8, 8 * kGiB, 8u, "cpuWeak"},
      {16, 4 * kGiB, 8u, "cpuStrong"},
      {16, 8 * kGiB - 1, 8u, "cpuStrong"},
      {16, std::nullopt, 8u, "cpuStrong"},
      {16, std::nullopt, 7u, "cpuWeak"},
      {15, std::nullopt, 64u, "cpuWeak"},
      {64, std::nullopt, std::nullopt, "cpuWeak"},
  };
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.memory_gib.value_or(0) << " GiB, " << c.vram.value_or(0) << " vram, "
                                      << c.cores.value_or(0) << " cores");
    TemporaryFolder tree;
    if (c.memory_gib) {
      // The kernel writes this size in hexadecimal without a prefix: 40000000 is 2^30, or 1 GiB.
      // Sixteen online block folders therefore read as 16 GiB.
      write_text(tree.path() / "sys/devices/system/memory/block_size_bytes", "40000000\n");
      for (unsigned i = 0; i < *c.memory_gib; ++i) {
        write_text(tree.path() / "sys/devices/system/memory" / ("memory" + std::to_string(i)) / "online", "1\n");
      }
    }
    const std::filesystem::path card = tree.path() / "sys/class/drm/card0/device";
    write_text(card / "vendor", "0x1002\n");
    write_text(card / "device", "0x73bf\n");
    // Without this file the card is still present, but its memory is unknown.
    if (c.vram) write_text(card / "mem_info_vram_total", std::to_string(*c.vram) + "\n");
    const std::optional<unsigned> cores = c.cores;
    LinuxSystemProbe system(*runner, {.proc_root = tree.path() / "proc",
                                      .sys_root = tree.path() / "sys",
                                      .etc_root = tree.path() / "etc",
                                      .pci_listing = {},
                                      .logical_processors = [cores] { return cores; }});
    // With no cache path, no list from an earlier case can stand in for this tree.
    HardwareProbes probes(system, {.cache_path = [] { return std::optional<std::filesystem::path>(); }});
    const nlohmann::ordered_json profile = to_json(probes.hardware_profile());
    EXPECT_EQ(profile["performanceClass"], c.performance);
    EXPECT_EQ(performance_class_name(probes.current_performance_class()), c.performance);
    // An unknown core count is reported as 4, which is below the 8 that cpuStrong needs.
    EXPECT_EQ(profile["cpuCores"], c.cores.value_or(4));
    if (c.memory_gib) {
      EXPECT_EQ(profile["memoryTotalBytes"], std::uint64_t{*c.memory_gib} * kGiB);
    } else {
      EXPECT_TRUE(profile["memoryTotalBytes"].is_null());
    }
  }
}

TEST(HardwareProfileTest, RecommendsByClass) {
  HardwareProfile profile{.cpu_cores = 8, .memory_total_bytes = 16 * kGiB, .performance = PerformanceClass::kCpuStrong};
  // The ordered JSON type keeps insertion order, so this comparison fixes the order of the fields
  // as well as their values.
  EXPECT_EQ(to_json(profile).dump(),
            R"({"platform":"linux","arch":"x86_64","cpuCores":8,"memoryTotalBytes":17179869184,"accelerators":[],)"
            R"("performanceClass":"cpuStrong","recommendedModelId":"small","recommendedProfile":"balanced",)"
            R"("reason":"CPU and memory look suitable for balanced local dictation without forcing a large model."})");
  // Memory is unknown, yet the gpuHigh advice is given: the recommendation follows the class alone
  // and does not check the figures again.
  profile = {.cpu_cores = 4, .memory_total_bytes = std::nullopt, .performance = PerformanceClass::kGpuHigh};
  const nlohmann::ordered_json high = to_json(profile);
  EXPECT_EQ(high["memoryTotalBytes"], nullptr);
  EXPECT_EQ(high["recommendedModelId"], "large-v3-turbo-q5_0");
  EXPECT_EQ(high["recommendedProfile"], "quality");
  EXPECT_EQ(high["reason"],
            "Hardware acceleration and memory are available, so Sevanto can prioritize local accuracy.");
  const Recommendation& weak = recommendation_for(PerformanceClass::kCpuWeak);
  EXPECT_EQ(weak.model_id, "base");
  EXPECT_EQ(weak.profile, "fast");
  EXPECT_EQ(weak.reason, "This machine appears resource constrained or CPU-only, so Sevanto prioritizes latency.");
}

TEST(HardwareProbesOnThisMachineTest, AnswersTheSameFingerprintAndAProfile) {
  TemporaryFolder folder;
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  const std::unique_ptr<SystemProbe> system = new_system_probe(*runner);
  // Built from the probe, which is built from the runner. Locals are destroyed in reverse order,
  // so each outlives what was built on it.
  HardwareProbes probes(*system,
                        {.cache_path = [&] { return std::optional(folder.path() / "gpu-probe.json"); }});
  const std::string fingerprint = probes.current_fingerprint();
  // The real value differs between machines, so only its length and its repeatability can be
  // checked.
  EXPECT_EQ(fingerprint.size(), 64u);
  EXPECT_EQ(probes.current_fingerprint(), fingerprint);
  const nlohmann::ordered_json profile = to_json(probes.hardware_profile());
  EXPECT_EQ(profile["platform"], "linux");
  EXPECT_TRUE(profile["memoryTotalBytes"].is_number_unsigned());
  EXPECT_GE(profile["cpuCores"].get<unsigned>(), 1u);
}

}  // namespace
}  // namespace sevanto::quorvel
