/*
 * Checks the calibration that times a whisper program on a clip and chooses between processor and
 * graphics adapter. The first tests cover the arithmetic and the choice alone. The fixture then
 * runs benchmark_tier with real processes, among them shell scripts written for the case, and
 * looks at three traces: the recorded runs, the profile stored on disk and what is left in the
 * work folder. A success stores a profile and returns its factor, while a failure leaves the
 * stored profile as it was. The last test reaches the calibration by name through the command
 * table.
 */
#include "process/process_runner.h"
#include "quorvel/calibration.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/command_table.h"
#include "fake_whisper.h"
#include "quorvel/backend_profile.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_commands.h"
#include "quorvel_test_support.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;
using testing::program_runs;
using testing::write_model_file;
using testing::write_program;

TEST(RealTimeFactorTest, IsTheTimeOverFiveSecondsInFloatArithmetic) {
  using std::chrono::milliseconds;
  EXPECT_EQ(real_time_factor(milliseconds(2500)), 0.5f);
  EXPECT_EQ(real_time_factor(milliseconds(1250)), 0.25f);
  // Whole seconds and the rest are turned into floats separately and then added, 7 + 0.123456789,
  // before the division by 5. The comparison is exact, so another order of rounding could fail it.
  EXPECT_EQ(real_time_factor(std::chrono::nanoseconds(7'123'456'789)), (7.0f + 123456789.0f / 1e9f) / 5.0f);
  EXPECT_EQ(real_time_factor(std::chrono::nanoseconds(0)), 0.0f);
}

TEST(BackendChoiceTest, TheGraphicsAdapterMustBeTenPerCentFaster) {
  struct Case {
    std::optional<float> cpu;
    std::optional<float> gpu;
    QuorvelBackend gpu_backend;
    std::optional<float> factor;
    QuorvelBackend backend;
    const char* message;
  };
  // A lower factor is faster, and the adapter must reach nine tenths of the processor's. Against
  // 0.5 the limit is 0.45, so 0.4 and 0.45 choose the adapter and 0.48 does not. With only one
  // measurement that side is chosen, and with none there is no choice.
  const Case cases[] = {
      {0.5f, 0.4f, QuorvelBackend::kVulkan, 0.4f, QuorvelBackend::kVulkan,
       "Vulkan GPU was faster in calibration (0.40x real time vs CPU 0.50x)."},
      {0.5f, 0.48f, QuorvelBackend::kVulkan, 0.5f, QuorvelBackend::kCpu,
       "CPU was selected because it was as fast or faster in calibration (0.50x real time vs Vulkan 0.48x)."},
      {0.5f, 0.45f, QuorvelBackend::kMetal, 0.45f, QuorvelBackend::kMetal,
       "Metal GPU was faster in calibration (0.45x real time vs CPU 0.50x)."},
      {0.3f, 0.3f, QuorvelBackend::kVulkan, 0.3f, QuorvelBackend::kCpu,
       "CPU was selected because it was as fast or faster in calibration (0.30x real time vs Vulkan 0.30x)."},
      {1.234f, std::nullopt, QuorvelBackend::kVulkan, 1.234f, QuorvelBackend::kCpu,
       "CPU was selected because GPU acceleration was not available on this device."},
      {std::nullopt, 0.2f, QuorvelBackend::kMetal, 0.2f, QuorvelBackend::kMetal,
       "Metal GPU was selected; CPU calibration was unavailable."},
      {std::nullopt, std::nullopt, QuorvelBackend::kVulkan, std::nullopt, QuorvelBackend::kCpu, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<BackendChoice> choice = choose_backend_from_benchmarks(c.cpu, c.gpu, c.gpu_backend);
    // An empty factor marks the row that expects no choice; leaving here also keeps its null
    // message out of the comparison below.
    if (!c.factor) {
      EXPECT_FALSE(choice);
      continue;
    }
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->realtime_factor, *c.factor);
    EXPECT_EQ(choice->backend, c.backend);
    EXPECT_EQ(choice->message, c.message);
  }
}

// Calibration over the three-model test catalogue: "base" installed in the
// first engine root, the resource folder holding the real clip, stand-in
// programs named by SEVANTO_WHISPER_CLI, short attempt limits.
class CalibrationTest : public ::testing::Test {
 protected:
  CalibrationTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", root_.string());
    environment_.set("SEVANTO_WHISPER_CLI", program_.string());
    // Points to a folder that is not created, so that a whisper program installed on the machine
    // cannot be found in place of the one named above.
    environment_.set("PATH", (temporary_.path() / "no-programs").string());
    write_model_file(model_, 10);  // not validated
    std::filesystem::create_directories(resources_);
    std::filesystem::copy_file(testing::benchmark_clip(), resources_ / kBenchmarkClipName);
    app_.limits.benchmark_attempt = std::chrono::milliseconds(5000);
  }

  std::optional<BackendBenchmarkCache> profile() { return read_backend_cache(hardware_); }

  std::vector<std::string> work_files() {
    std::vector<std::string> names;
    // With an error code, a work folder that does not exist gives an empty list instead of an
    // exception; a case that ends before any run may not have created it.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "work", error)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  sevanto::testing::TemporaryFolder temporary_;
  sevanto::testing::ScopedEnvironment environment_;
  const std::filesystem::path root_ = temporary_.path() / "engine";
  const std::filesystem::path model_ = root_ / "models/ggml-base.bin";
  const std::filesystem::path resources_ = temporary_.path() / "share/sevanto";
  const std::filesystem::path program_ = temporary_.path() / "bin/whisper-cli";
  const ModelCatalogue catalogue_ = testing::test_catalogue();
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  QuorvelApp app_{catalogue_, hardware_, downloads_, *runner_, resources_};
};

TEST_F(CalibrationTest, OneSuccessfulRunGivesTheFactorAndTheProcessorProfile) {
  write_program(program_, "printf 'words' > \"$out.txt\"");
  Result<float> factor = benchmark_tier(app_, "base", {});
  ASSERT_TRUE(factor) << factor.error();
  EXPECT_GT(*factor, 0.0f);

  const auto runs = program_runs(program_);
  ASSERT_EQ(runs.size(), 1u);
  // Argument 8 is the value after "-of". Only the start of the name is known here, so that much is
  // checked and the whole is taken from the run itself for the comparison below.
  const std::string base = runs[0][8];
  EXPECT_TRUE(base.starts_with((root_ / "work/benchmark-base-").string())) << base;
  EXPECT_EQ(runs[0], (std::vector<std::string>{"-m", model_.string(), "-f", (resources_ / kBenchmarkClipName).string(),
                                               "-l", "en", "-otxt", "-of", base, "--no-prints", "-ng"}));
  EXPECT_EQ(work_files(), std::vector<std::string>());

  const std::optional<BackendBenchmarkCache> stored = profile();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->backend, QuorvelBackend::kCpu);
  EXPECT_EQ(stored->cpu_rtf, *factor);
  EXPECT_EQ(stored->gpu_rtf, std::nullopt);
  EXPECT_EQ(stored->message, "CPU was selected because GPU acceleration was not available on this device.");
}

// The script marks its first run with a file beside itself, $0.failed, and exits with 1; the
// second run finds the mark and succeeds.
TEST_F(CalibrationTest, AFailedFirstAttemptIsRetriedOnceSilently) {
  // Fails on its first run only.
  write_program(program_,
                "if [ ! -e \"$0.failed\" ]; then : > \"$0.failed\"; echo boom >&2; exit 1; fi\n"
                "printf 'words' > \"$out.txt\"");
  Result<float> factor = benchmark_tier(app_, "base", {});
  ASSERT_TRUE(factor) << factor.error();
  const auto runs = program_runs(program_);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], runs[1]) << "the same names both times";
  EXPECT_EQ(profile()->message, "CPU calibration completed.");
  EXPECT_EQ(profile()->cpu_rtf, *factor);
  EXPECT_EQ(work_files(), std::vector<std::string>());
}

TEST_F(CalibrationTest, FailuresLeaveThePreviousProfile) {
  struct Case {
    const char* name;
    std::string body;  // of the program; empty: none anywhere
    std::function<void()> arrange;
    std::string model_id;
    std::string expected;
    // 0 where a check refuses before anything starts, 2 where the first attempt and its retry both
    // fail.
    int runs;
  };
  const Case cases[] = {
      {"a model id outside the catalogue", "exit 0", [] {}, "Base", "Unsupported Quorvel model: Base", 0},
      {"no processor program", "", [] {}, "base", "whisper-cli CPU binary missing", 0},
      {"the file only under whisper.cpp/models", "exit 0",
       [&] {
         std::filesystem::remove(model_);
         write_model_file(root_ / "whisper.cpp/models/ggml-base.bin", testing::kTestModelSize);
       },
       "base", "Model base is not installed", 0},
      {"no resource folder", "exit 0", [&] { app_.resource_folder = std::nullopt; }, "base",
       std::string(kMissingResourcesText), 0},
      {"both attempts fail", "printf 'first line\\nlast line\\n' >&2; exit 2", [] {}, "base",
       "whisper-cli exited exit status: 2: first line\nlast line\n", 2},
      {"a signal ends both", "kill -TERM $$", [] {}, "base", "whisper-cli exited signal: 15 (SIGTERM): ", 2},
      {"both attempts hang", "exec /bin/sleep 30",
       [&] { app_.limits.benchmark_attempt = std::chrono::milliseconds(300); }, "base",
       "Benchmark timed out after 0.3 s", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A known profile is stored before every case, so finding the message "before" at the end
    // proves that the failure did not overwrite it.
    ASSERT_TRUE(write_backend_cache(hardware_, QuorvelBackend::kVulkan, 0.5f, 0.2f, "before"));
    std::filesystem::remove_all(program_.parent_path());
    write_model_file(model_, 10);
    app_.resource_folder = resources_;
    app_.limits.benchmark_attempt = std::chrono::milliseconds(5000);
    if (!c.body.empty()) write_program(program_, c.body);
    // Runs after the resets, which restore what an earlier case changed. Before them its own
    // changes would be lost, such as the limit of 300 ms going back to 5000.
    c.arrange();
    Result<float> factor = benchmark_tier(app_, c.model_id, {});
    ASSERT_FALSE(factor);
    EXPECT_EQ(factor.error(), c.expected);
    if (c.body.empty()) {
      EXPECT_EQ(factor.error_kind(), ErrorKind::kNotStarted);
    }
    EXPECT_EQ(program_runs(program_).size(), static_cast<std::size_t>(c.runs));
    EXPECT_EQ(profile()->message, "before");
    EXPECT_EQ(work_files(), std::vector<std::string>());
  }
}

TEST_F(CalibrationTest, QuittingStopsTheRunWithoutASecondAttempt) {
  // exec puts sleep in the place of the shell, so stopping the process stops the sleep too. The
  // path is absolute because the fixture's PATH holds no programs.
  write_program(program_, "exec /bin/sleep 30");
  CancellationSource quitting;
  // Quit once the program is running, however slow the machine is to start it.
  std::thread quit([this, &quitting] {
    // The limit lets the thread end even if the program never starts; it then cancels all the
    // same.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (program_runs(program_).empty() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    quitting.cancel();
  });
  Result<float> factor = benchmark_tier(app_, "base", quitting.token());
  // Joined before the assertions: a failed ASSERT returns from the test, and destroying a thread
  // that is still joinable ends the whole program.
  quit.join();
  ASSERT_FALSE(factor);
  EXPECT_EQ(factor.error_kind(), ErrorKind::kCancelled);
  // A timeout leads to a second attempt, as the hanging case in the test above shows; cancelling
  // must not.
  EXPECT_EQ(program_runs(program_).size(), 1u);
  EXPECT_FALSE(profile());
}

TEST_F(CalibrationTest, TheRealProgramCalibratesOnTheClip) {
  // The ten-byte file from the fixture cannot serve a real program, so a model made by the echo
  // tool takes its place, or the test is skipped.
  std::filesystem::remove(model_);
  if (!testing::echo_model(model_, "calibration")) GTEST_SKIP() << "no echo model tool";
  environment_.set("SEVANTO_WHISPER_CLI", testing::real_whisper_cli().string());
  app_.limits.benchmark_attempt = std::chrono::seconds(60);  // a loaded machine is slow, not broken
  Result<float> factor = benchmark_tier(app_, "base", {});
  ASSERT_TRUE(factor) << factor.error();
  EXPECT_GT(*factor, 0.0f);
  EXPECT_EQ(profile()->cpu_rtf, *factor);
  EXPECT_EQ(work_files(), std::vector<std::string>());
}

TEST_F(CalibrationTest, TheCommandAnswersFromTheBlockingPool) {
  write_program(program_, "printf 'words' > \"$out.txt\"");
  CommandTable table;
  add_quorvel_commands(table, app_);
  sevanto::testing::CommandHarness harness(table);
  Result<json> answer = harness.invoke("benchmark_tier", {{"modelId", "base"}});
  ASSERT_TRUE(answer) << answer.error();
  ASSERT_TRUE(answer->is_number_float());
  // JSON holds the number as a double; a float survives that widening and the way back unchanged,
  // so the exact comparison holds.
  EXPECT_EQ(answer->get<float>(), *profile()->cpu_rtf);
  EXPECT_EQ(harness.invoke("benchmark_tier", {{"modelId", "large"}}).error(), "Unsupported Quorvel model: large");
  // Leaving out modelId is refused as an invalid argument, whereas an unknown id gets the
  // calibration's own error text, as above.
  EXPECT_EQ(harness.invoke("benchmark_tier").error_kind(), ErrorKind::kInvalidArgument);
}

}  // namespace
}  // namespace sevanto::quorvel
