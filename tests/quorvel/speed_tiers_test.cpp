/*
 * Checks the three speed tiers (fast, medium, slow): how one measured factor is turned into all of
 * them, how they are stored in benchmark.json, and when reading falls back to defaults.
 * finalize_calibration computes and writes, write_runnable_tiers stores what it is given,
 * runnable_tiers reads and rerun_benchmark deletes. A stored file counts only while its
 * fingerprint matches the current hardware, which the tests control through a fake system probe.
 * The same paths are also run through the command table, where arguments arrive as JSON.
 */
#include "process/process_runner.h"
#include "quorvel/speed_tiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "core/command_table.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/float32_text.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_commands.h"
#include "quorvel/tier_json.h"
#include "quorvel/tier_store.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;
using sevanto::testing::read_file;
using testing::write_model_file;
using testing::write_text;

// The tiers over the published catalogue, with the hardware the test sets
// (8 cores and 16 GiB: cpuStrong) and "benchmark.json" in a private home.
class SpeedTiersTest : public ::testing::Test {
 protected:
  SpeedTiersTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", first_root_.string());
  }

  // Only kGpuHigh adds an adapter and no call takes it away, so a test has to ask for the CPU
  // classes first.
  void set_class(PerformanceClass performance) {
    system_.cores = performance == PerformanceClass::kCpuWeak ? 2u : 8u;
    if (performance == PerformanceClass::kGpuHigh)
      system_.set_adapters({{"NVIDIA GeForce RTX 4080", std::uint64_t{16} << 30}});
  }

  std::string file_text() { return read_file(file_); }
  // lstat does not follow links, so any entry at the path counts, including a folder, a pipe or a
  // link to nothing.
  bool file_exists() {
    struct stat metadata {};
    return ::lstat(file_.c_str(), &metadata) == 0;
  }
  // A stored file of the current form for `fingerprint`.
  std::string stored(const std::string& fingerprint) {
    // Only fast is filled in; medium and slow keep the defaults, with a factor of 0 and
    // withinBudget false. The test of the older file form relies on the first false one being
    // medium's.
    RunnableTiers tiers = default_tiers(PerformanceClass::kCpuStrong, fingerprint);
    tiers.fast = {"tiny", 0.25f, true, true, true};
    tiers.benchmarked_at = "2025-06-01T10:00:00Z";
    return format_runnable_tiers(tiers);
  }

  sevanto::testing::TemporaryFolder temporary_;
  sevanto::testing::ScopedEnvironment environment_;
  const std::filesystem::path first_root_ = temporary_.path() / "engine";
  const std::filesystem::path file_ = temporary_.path() / "home/.local/share/com.sevanto.desktop/benchmark.json";
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  QuorvelApp app_{ModelCatalogue::standard(), hardware_, downloads_, *runner_, std::nullopt};
};

// Puts a tier on one line for comparison, the factor in its shortest float text. The downloaded
// flag is left out and has a test of its own.
std::string describe(const TierAssignment& tier) {
  return tier.model_id + " " + float32_text(tier.realtime_factor) + (tier.predicted ? " predicted" : " measured") +
         (tier.within_budget ? " within" : " over");
}

TEST_F(SpeedTiersTest, OneMeasurementGivesAllThreeTiersInFloatArithmetic) {
  struct Case {
    PerformanceClass performance;
    const char* medium;
    float measured;
    const char* fast;
    const char* middle;
    const char* slow;
  };
  // A factor is scaled by the ratio of two models' weights. The expected values fit tiny 0.2, base
  // 0.4, small 0.7, large-v3-turbo-q5_0 1.5 and large-v3 2.5: 0.9 measured on small gives base 0.9
  // * 0.4 / 0.7 = 0.51428574. The class picks the fast and slow models, the caller the medium one,
  // so with kGpuHigh and tiny the fast tier is slower than the medium. Budgets differ by tier: on
  // kCpuWeak 1.0, 2.0 and 3.5 are within, while 1.25, 2.5 and 4.375 are over.
  const Case cases[] = {
      {PerformanceClass::kCpuWeak, "base", 1.0f, "tiny 0.5 predicted within", "base 1.0 measured within",
       "small 1.75 predicted within"},
      {PerformanceClass::kCpuWeak, "base", 2.5f, "tiny 1.25 predicted over", "base 2.5 measured over",
       "small 4.375 predicted over"},
      {PerformanceClass::kCpuStrong, "small", 0.9f, "base 0.51428574 predicted within", "small 0.9 measured within",
       "large-v3-turbo-q5_0 1.9285715 predicted within"},
      {PerformanceClass::kCpuStrong, "small", 0.0f, "base 0.0 predicted within", "small 0.0 measured within",
       "large-v3-turbo-q5_0 0.0 predicted within"},
      // A factor exactly at its budget is within it.
      {PerformanceClass::kCpuWeak, "base", 2.0f, "tiny 1.0 predicted within", "base 2.0 measured within",
       "small 3.5 predicted within"},
      // Last: the probes keep an adapter once one is found.
      {PerformanceClass::kGpuHigh, "tiny", 0.4f, "small 1.4 predicted over", "tiny 0.4 measured within",
       "large-v3 5.0 predicted over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(performance_class_name(c.performance)) + " " + c.medium + " " + float32_text(c.measured));
    set_class(c.performance);
    Result<RunnableTiers> tiers = finalize_calibration(app_, c.medium, c.measured);
    ASSERT_TRUE(tiers) << tiers.error();
    EXPECT_EQ(describe(tiers->fast), c.fast);
    EXPECT_EQ(describe(tiers->medium), c.middle);
    EXPECT_EQ(describe(tiers->slow), c.slow);
    EXPECT_EQ(tiers->fingerprint, hardware_.current_fingerprint());
    EXPECT_EQ(file_text(), format_runnable_tiers(*tiers));
    // The defaults have an empty time, so an equal time shows that the stored file was read back
    // and its fingerprint accepted.
    EXPECT_EQ(runnable_tiers(hardware_)->benchmarked_at, tiers->benchmarked_at);
  }
}

TEST_F(SpeedTiersTest, TheFileIsPrettyJsonWithShortestFloats) {
  ASSERT_TRUE(finalize_calibration(app_, "small", 0.9f));
  const std::string fingerprint = hardware_.current_fingerprint();
  const std::string at = runnable_tiers(hardware_)->benchmarked_at;
  EXPECT_EQ(file_text(), R"({
  "fast": {
    "modelId": "base",
    "realtimeFactor": 0.51428574,
    "predicted": true,
    "downloaded": false,
    "withinBudget": true
  },
  "medium": {
    "modelId": "small",
    "realtimeFactor": 0.9,
    "predicted": false,
    "downloaded": false,
    "withinBudget": true
  },
  "slow": {
    "modelId": "large-v3-turbo-q5_0",
    "realtimeFactor": 1.9285715,
    "predicted": true,
    "downloaded": false,
    "withinBudget": true
  },
  "fingerprint": ")" + fingerprint +
                             R"(",
  "benchmarkedAt": ")" + at + R"("
})");
  // The float has to be turned into its shortest decimal text; widened to a double as it is, it
  // would print with more digits.
  EXPECT_EQ(to_json(*runnable_tiers(hardware_))["fast"]["realtimeFactor"].dump(), "0.51428574");
}

TEST_F(SpeedTiersTest, OnlyTheFirstRootsModelsFolderCountsAsDownloaded) {
  // Ten bytes are enough, since presence is checked and not validity. small lies in the first
  // root's whisper.cpp folder and in the second root, and neither counts.
  write_model_file(first_root_ / "models/ggml-base.bin", 10);
  std::filesystem::create_directories(first_root_ / "models/ggml-large-v3-turbo-q5_0.bin");
  write_model_file(first_root_ / "whisper.cpp/models/ggml-small.bin", 10);
  write_model_file(temporary_.path() / "home/.local/share/Sevanto/quorvel/models/ggml-small.bin", 10);
  Result<RunnableTiers> tiers = finalize_calibration(app_, "small", 1.0f);
  ASSERT_TRUE(tiers);
  EXPECT_TRUE(tiers->fast.downloaded);
  EXPECT_FALSE(tiers->medium.downloaded);
  EXPECT_TRUE(tiers->slow.downloaded) << "any kind of entry";
}

TEST_F(SpeedTiersTest, AModelOutsideTheCatalogueChangesNothing) {
  write_text(file_, "kept");
  EXPECT_EQ(finalize_calibration(app_, "medium", 1.0f).error(), "Unsupported Quorvel model: medium");
  EXPECT_EQ(finalize_calibration(app_, "Small", 1.0f).error(), "Unsupported Quorvel model: Small");
  EXPECT_EQ(file_text(), "kept");
}

// A factor beyond the float range would be stored as null, and the file
// would read as no calibration: such a factor is refused, the old file kept.
TEST_F(SpeedTiersTest, FactorsBeyondTheFloatRangeAreRefusedAndTheStoredTiersKept) {
  const std::string kept = stored(hardware_.current_fingerprint());
  write_text(file_, kept);
  // With the ratios of the first test, tiny at 3e38 would put base at 6e38 and large-v3-turbo-q5_0
  // at 2.25e39, while the largest float is about 3.4e38.
  const struct {
    const char* medium;
    float measured;
  } cases[] = {
      {"small", std::numeric_limits<float>::infinity()},
      {"small", -std::numeric_limits<float>::infinity()},
      {"small", std::numeric_limits<float>::quiet_NaN()},
      // Finite, but the slow tier's factor (2.5 / 0.2 of it) is not.
      {"tiny", 3e38f},
  };
  for (const auto& c : cases) {
    Result<RunnableTiers> tiers = finalize_calibration(app_, c.medium, c.measured);
    ASSERT_FALSE(tiers) << c.measured;
    EXPECT_EQ(tiers.error(), kFactorOutOfRangeText);
    EXPECT_EQ(tiers.error_kind(), ErrorKind::kInvalidArgument);
  }
  // The writer makes the same check itself, so tiers that did not come from a calibration are
  // refused as well.
  RunnableTiers infinite = default_tiers(PerformanceClass::kCpuStrong, hardware_.current_fingerprint());
  infinite.medium.realtime_factor = std::numeric_limits<float>::infinity();
  EXPECT_EQ(write_runnable_tiers(infinite).error(), kFactorOutOfRangeText);
  EXPECT_EQ(file_text(), kept);

  CommandTable table;
  add_quorvel_commands(table, app_);
  sevanto::testing::CommandHarness harness(table);
  // 1e39 is a valid double but too large for a float. As a plain argument it is refused while
  // being read, with a text that names the argument; inside a tiers object it gets as far as the
  // writer and its text.
  EXPECT_EQ(harness.invoke("finalize_calibration", {{"measuredMediumRtf", 1e39}, {"mediumModelId", "small"}}).error(),
            "Command finalize_calibration received an invalid value for measuredMediumRtf: expected a number within "
            "the 32-bit float range.");
  json tiers = to_json(infinite);
  tiers["medium"]["realtimeFactor"] = 1e39;
  EXPECT_EQ(harness.invoke("write_runnable_tiers", {{"tiers", tiers}}).error(), kFactorOutOfRangeText);
  EXPECT_EQ(file_text(), kept);
  EXPECT_EQ(harness.invoke("runnable_tiers")->dump(), to_json(*runnable_tiers_from_json(json::parse(kept))).dump());
}

TEST_F(SpeedTiersTest, ReadingFallsBackToTheClassDefaultsWithoutWriting) {
  const std::string mine = hardware_.current_fingerprint();
  const std::string other(64, 'a');
  const std::string defaults = format_runnable_tiers(default_tiers(PerformanceClass::kCpuStrong, mine));
  // The older form has no withinBudget and may lack tiers. The one that is there is kept and comes
  // out within budget; medium and slow are filled with small and large-v3 at factor 0, over
  // budget. That slow model differs from the kCpuStrong default, large-v3-turbo-q5_0.
  const std::string legacy_fast_only = R"({"fingerprint":")" + mine +
                                       R"(","benchmarkedAt":"t","fast":{"modelId":"tiny","realtimeFactor":0.3,)"
                                       R"("predicted":true,"downloaded":true},"medium":null})";
  std::string lacks_one_budget = stored(mine);
  // 21 is the length of the text searched for, and the first match is in medium, as fast has true.
  // Another key takes its place, so the object stays valid JSON and lacks just this field.
  lacks_one_budget.replace(lacks_one_budget.find("\"withinBudget\": false"), 21, "\"other\": 1");
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no file
    std::string expected;
  };
  const Case cases[] = {
      {"no file", std::nullopt, defaults},
      {"the current form", stored(mine), stored(mine)},
      {"other hardware", stored(other), defaults},
      {"the older form of other hardware", R"({"fingerprint":")" + other + R"(","benchmarkedAt":"t"})", defaults},
      {"the older form with one tier", legacy_fast_only,
       format_runnable_tiers({{"tiny", 0.3f, true, true, true},
                              {"small", 0.0f, true, false, false},
                              {"large-v3", 0.0f, true, false, false},
                              mine,
                              "t"})},
      {"a tier without its budget is read as the older form", lacks_one_budget,
       [&] {
         // Read as the older form, the file's own budget flags no longer count: slow says false in
         // the file and still comes out within budget, as does medium.
         RunnableTiers tiers = *runnable_tiers_from_json(json::parse(stored(mine)));
         tiers.medium.within_budget = tiers.slow.within_budget = true;
         return format_runnable_tiers(tiers);
       }()},
      {"an array of the values",
       R"([["tiny",0.25,true,true,true],["small",0,true,false,false],["large-v3-turbo-q5_0",0,true,false,false],")" +
           mine + R"(","2025-06-01T10:00:00Z"])",
       stored(mine)},
      {"a repeated key", R"({"fingerprint":"x",)" + stored(mine).substr(1), defaults},
      {"text after the object", stored(mine) + " x", defaults},
      {"not JSON", "{", defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file_);
    if (c.content) write_text(file_, *c.content);
    Result<RunnableTiers> tiers = runnable_tiers(hardware_);
    ASSERT_TRUE(tiers) << tiers.error();
    EXPECT_EQ(format_runnable_tiers(*tiers), c.expected);
    EXPECT_EQ(file_exists() ? std::optional<std::string>(file_text()) : std::nullopt, c.content) << "never written";
  }
}

TEST_F(SpeedTiersTest, TheDefaultsFollowThePerformanceClass) {
  set_class(PerformanceClass::kCpuWeak);
  // Unmeasured defaults carry the factor 0 and are marked over budget, unlike a measured 0, which
  // is within. An empty time marks tiers that come from no calibration.
  const RunnableTiers weak = *runnable_tiers(hardware_);
  EXPECT_EQ(describe(weak.fast) + ", " + describe(weak.medium) + ", " + describe(weak.slow),
            "tiny 0.0 predicted over, base 0.0 predicted over, small 0.0 predicted over");
  EXPECT_EQ(weak.benchmarked_at, "");
  set_class(PerformanceClass::kGpuHigh);
  const RunnableTiers high = *runnable_tiers(hardware_);
  EXPECT_EQ(high.fast.model_id + " " + high.medium.model_id + " " + high.slow.model_id,
            "small large-v3-turbo-q5_0 large-v3");
}

TEST_F(SpeedTiersTest, ANamedPipeInTheFilesPlaceDoesNotBlock) {
  std::filesystem::create_directories(file_.parent_path());
  // Opening a pipe for reading normally waits for a writer; here the read has to come back, and it
  // gives the defaults with their empty time.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(runnable_tiers(hardware_)->benchmarked_at, "");
}

TEST_F(SpeedTiersTest, StoredTiersAreKeptExactlyAndForgottenOnRequest) {
  EXPECT_TRUE(rerun_benchmark()) << "nothing to forget";
  // The fingerprint has to be the current one, or reading would answer with defaults. Nothing else
  // is matched to the hardware: tiers of the weak class are kept on a strong machine.
  RunnableTiers chosen = default_tiers(PerformanceClass::kCpuWeak, hardware_.current_fingerprint());
  chosen.medium = {"medium-q5_0", 3.5f, false, true, true};  // stored as given, budget and all
  ASSERT_TRUE(write_runnable_tiers(chosen));
  EXPECT_EQ(format_runnable_tiers(*runnable_tiers(hardware_)), format_runnable_tiers(chosen));
  ASSERT_TRUE(rerun_benchmark());
  EXPECT_FALSE(file_exists());
  EXPECT_EQ(runnable_tiers(hardware_)->benchmarked_at, "");

  // A folder in the file's place is an error for removal and for writing, even though it is empty
  // and could be deleted.
  std::filesystem::create_directories(file_);
  EXPECT_EQ(rerun_benchmark().error(), "Unable to remove benchmark.json: Is a directory.");
  EXPECT_EQ(write_runnable_tiers(chosen).error(), "Unable to write benchmark.json: Is a directory.");
}

TEST_F(SpeedTiersTest, TheCacheFolderThatCannotBeMadeFailsEveryCommand) {
  write_text(temporary_.path() / "home/.local/share/com.sevanto.desktop", "a file");
  // Reading fails here too and does not fall back to the defaults as it does for a bad file,
  // because the folder is set up before the file is looked at.
  const std::string expected = "Unable to create the folder " + file_.parent_path().string() + ": Not a directory.";
  EXPECT_EQ(runnable_tiers(hardware_).error(), expected);
  EXPECT_EQ(finalize_calibration(app_, "small", 1.0f).error(), expected);
  EXPECT_EQ(rerun_benchmark().error(), expected);
}

TEST_F(SpeedTiersTest, TheCommandsReadTheirArgumentsLikeTheFile) {
  CommandTable table;
  add_quorvel_commands(table, app_);
  sevanto::testing::CommandHarness harness(table);

  Result<json> finalized =
      harness.invoke("finalize_calibration", {{"measuredMediumRtf", 0.9}, {"mediumModelId", "small"}});
  ASSERT_TRUE(finalized) << finalized.error();
  EXPECT_EQ(
      (*finalized)["fast"].dump(),
      R"({"modelId":"base","realtimeFactor":0.51428574,"predicted":true,"downloaded":false,"withinBudget":true})");
  EXPECT_EQ(*harness.invoke("runnable_tiers"), *finalized);
  EXPECT_EQ(harness.invoke("finalize_calibration", {{"measuredMediumRtf", 1}, {"mediumModelId", "medium"}}).error(),
            "Unsupported Quorvel model: medium");

  json tiers = *finalized;
  tiers["slow"]["withinBudget"] = false;
  EXPECT_EQ(*harness.invoke("write_runnable_tiers", {{"tiers", tiers}}), nullptr);
  EXPECT_EQ(*harness.invoke("runnable_tiers"), tiers);
  // The array form lists the values in field order, with "f" as the fingerprint and "b" as the
  // time. Storing it succeeds although "f" is not the current fingerprint; the comparison is made
  // on reading.
  json as_array = json::array({tiers["fast"], tiers["medium"], tiers["slow"], "f", "b"});
  EXPECT_EQ(*harness.invoke("write_runnable_tiers", {{"tiers", as_array}}), nullptr);
  tiers.erase("fingerprint");
  EXPECT_EQ(harness.invoke("write_runnable_tiers", {{"tiers", tiers}}).error(),
            "Command write_runnable_tiers received an invalid value for tiers: missing field `fingerprint`.");
  EXPECT_EQ(harness.invoke("write_runnable_tiers", {{"tiers", json::array({1, 2})}}).error(),
            "Command write_runnable_tiers received an invalid value for tiers: invalid length 2, expected speed "
            "tiers with 5 values.");
  // An error inside a tier names the tier and then the cause, so the message shows where in the
  // nested value it lies.
  as_array[0] = json::array({"tiny", 0.5, true, true});
  EXPECT_EQ(harness.invoke("write_runnable_tiers", {{"tiers", as_array}}).error(),
            "Command write_runnable_tiers received an invalid value for tiers: invalid `fast`: invalid length 4, "
            "expected a speed tier with 5 values.");

  EXPECT_EQ(*harness.invoke("rerun_benchmark"), nullptr);
  EXPECT_EQ((*harness.invoke("runnable_tiers"))["benchmarkedAt"], "");
}

}  // namespace
}  // namespace sevanto::quorvel
