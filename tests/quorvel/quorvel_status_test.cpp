/*
 * Checks how the engine program is looked up and how that result, the installed models, the stored
 * backend profile and the detected graphics adapter come together in one status. The fixture keeps
 * its files in a temporary folder and hands a fake system probe and a catalogue of three small
 * models to the app object, from which build_quorvel_status and the commands work. Several tests
 * change files or variables step by step and ask again after each step, so the order of their
 * statements matters.
 */
#include "process/process_runner.h"
#include "quorvel/quorvel_status.h"

#include <gtest/gtest.h>

#include "core/command_table.h"
#include "quorvel/backend_profile.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_commands.h"
#include "quorvel/runtime_lookup.h"
#include "quorvel_test_support.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;
using testing::kTestModelSize;
using testing::write_model_file;
using testing::write_text;

// The app is put together from the other members, so app_ has to stay last and hardware_ after
// system_. The cache_path callback yields no path, which gives the hardware probes no place for a
// cache file.
class QuorvelStatusTest : public ::testing::Test {
 protected:
  // The three variables are unset and PATH leads to a folder of the test, so that an engine
  // program or model set up on the machine cannot change the results.
  QuorvelStatusTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", root_.string());
    for (const char* name : {"SEVANTO_WHISPER_MODEL", "SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"}) {
      environment_.set(name, std::nullopt);
    }
    environment_.set("PATH", (temporary_.path() / "path").string());
  }

  // The script gets no execute permission, so the lookups in these tests succeed on the file's
  // presence alone.
  std::filesystem::path program(const std::string& relative) {
    const std::filesystem::path file = temporary_.path() / relative;
    write_text(file, "#!/bin/sh\n");
    return file;
  }

  // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on. Passing hardware_
  // ties the profile to the hardware of the test, which the status compares by fingerprint.
  void store_backend(QuorvelBackend backend) {
    ASSERT_TRUE(write_backend_cache(hardware_, backend, std::nullopt, std::nullopt, "test"));
  }

  std::optional<std::filesystem::path> runtime(QuorvelBackend backend) {
    std::optional<ResolvedRuntime> found = resolve_runtime_for_backend(resources_, backend);
    if (found) {
      EXPECT_EQ(found->backend, backend);
      EXPECT_EQ(found->no_gpu, backend == QuorvelBackend::kCpu);
    }
    return found ? std::optional(found->path) : std::nullopt;
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  const std::filesystem::path root_ = temporary_.path() / "engine";
  const std::filesystem::path resources_ = temporary_.path() / "resources";
  const ModelCatalogue catalogue_ = testing::test_catalogue();
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  QuorvelApp app_{catalogue_, hardware_, downloads_, *runner_, resources_};
};

TEST_F(QuorvelStatusTest, FindsTheProgramInOrderVariableResourcesRootsPath) {
  // Twelve candidates are six folders times two names: whisper-cli in all six at 0 to 5, then main
  // in the same folders at 6 to 11. A whisper-cli in the last folder therefore beats a main in the
  // first.
  const std::vector<std::filesystem::path> candidates = binary_candidates_in_root_for_backend("/r");
  ASSERT_EQ(candidates.size(), 12u);
  EXPECT_EQ(candidates[0], "/r/bin/whisper-cli");
  EXPECT_EQ(candidates[4], "/r/whisper.cpp/build/bin/Debug/whisper-cli");
  EXPECT_EQ(candidates[5], "/r/whisper.cpp/whisper-cli");
  EXPECT_EQ(candidates[6], "/r/bin/main");
  EXPECT_EQ(candidates[11], "/r/whisper.cpp/main");

  EXPECT_EQ(runtime(QuorvelBackend::kCpu), std::nullopt);
  // Each step, from the last to the first; an earlier one wins. Empty and
  // relative PATH entries would name the working folder: never searched.
  const std::filesystem::path working_folder = std::filesystem::current_path();
  // The working folder moves to where whisper-cli and relative/whisper-cli are about to exist, so
  // the leading empty entry and the relative one in PATH would both find a program if they were
  // searched. It is a setting of the whole process and is put back below.
  std::filesystem::current_path(temporary_.path());
  program("whisper-cli");
  program("relative/whisper-cli");
  environment_.set("PATH", ":relative:" + (temporary_.path() / "path").string() + ":/usr/bin");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), std::nullopt);
  program("path/main");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), temporary_.path() / "path/main");
  program("path/whisper-cli");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), temporary_.path() / "path/whisper-cli");
  // From here each new program is placed one step earlier in the search and has to win over those
  // already there, which stay in place: the home folder's root, then the first root, then the
  // resources folder and its quorvel folder.
  program("home/.sevanto/quorvel/whisper.cpp/build/bin/Release/main");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu),
            temporary_.path() / "home/.sevanto/quorvel/whisper.cpp/build/bin/Release/main");
  program("engine/whisper.cpp/whisper-cli");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), root_ / "whisper.cpp/whisper-cli");
  program("resources/main");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), resources_ / "main");
  program("resources/quorvel/bin/main");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), resources_ / "quorvel/bin/main");
  program("resources/quorvel/whisper.cpp/whisper-cli");
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), resources_ / "quorvel/whisper.cpp/whisper-cli") << "every whisper-cli first";
  environment_.set("SEVANTO_WHISPER_CLI", (temporary_.path() / "missing").string());
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), resources_ / "quorvel/whisper.cpp/whisper-cli");
  environment_.set("SEVANTO_WHISPER_CLI", program("named/cli").string());
  EXPECT_EQ(runtime(QuorvelBackend::kCpu), temporary_.path() / "named/cli");
  std::filesystem::current_path(working_folder);

  // Vulkan only through its own variable; Metal never on Linux.
  EXPECT_EQ(runtime(QuorvelBackend::kVulkan), std::nullopt);
  environment_.set("SEVANTO_WHISPER_CLI_VULKAN", program("named/cli-vulkan").string());
  EXPECT_EQ(runtime(QuorvelBackend::kVulkan), temporary_.path() / "named/cli-vulkan");
  EXPECT_EQ(runtime(QuorvelBackend::kMetal), std::nullopt);
}

TEST_F(QuorvelStatusTest, SaysWhatIsMissing) {
  // The ordered JSON type keeps the keys in the order of insertion, so the text comparison fixes
  // their order too. With no model at all, the status still names small as the model.
  const json nothing = to_json(build_quorvel_status(app_));
  EXPECT_EQ(nothing.dump(),
            R"({"ready":false,"binaryPath":null,"modelPath":null,"modelId":"small","modelName":"Small",)"
            R"("backend":"cpu","backendLabel":"CPU optimized","accelerationStatus":"cpu-active","gpuDetected":false,)"
            R"("gpuBackendAvailable":false,"message":"Local engine runtime and Quorvel local model are missing.",)"
            R"("setupHint":"Install the latest Sevanto build, then download or import a local model in Settings -> )"
            R"(Local Engine."})");

  const std::filesystem::path cli = program("resources/quorvel/bin/whisper-cli");
  QuorvelStatus status = build_quorvel_status(app_);
  EXPECT_EQ(status.message, "Quorvel local model is missing.");
  EXPECT_EQ(status.binary_path, cli.string());
  EXPECT_EQ(status.model_id, "small");
  EXPECT_EQ(status.model_path, std::nullopt);

  // base comes before small in the test catalogue, so only the selection can make small the
  // answer.
  write_model_file(root_ / "models/ggml-base.bin", kTestModelSize);
  write_model_file(root_ / "whisper.cpp/models/ggml-small.bin", kTestModelSize);
  write_text(root_ / "selected-model.txt", "small");
  status = build_quorvel_status(app_);
  EXPECT_TRUE(status.ready());
  EXPECT_EQ(status.message, "Quorvel is ready.");
  EXPECT_EQ(status.model_id, "small");
  EXPECT_EQ(status.model_name, "Small");
  EXPECT_EQ(status.model_path, (root_ / "whisper.cpp/models/ggml-small.bin").string());

  std::filesystem::remove(cli);
  write_text(root_ / "selected-model.txt", "tiny");  // not installed: the first installed model
  status = build_quorvel_status(app_);
  EXPECT_EQ(status.message, "Local engine runtime is missing.");
  EXPECT_EQ(status.model_id, "base");
  EXPECT_EQ(status.model_name, "Base");

  // A file named by the variable is taken whatever it holds. Its id comes from the file stem, and
  // since the catalogue has no such id, the same text serves as the name.
  const std::filesystem::path custom = temporary_.path() / "custom.bin";
  write_text(custom, "anything");
  environment_.set("SEVANTO_WHISPER_MODEL", custom.string());
  status = build_quorvel_status(app_);
  EXPECT_EQ(status.model_id, "custom");
  EXPECT_EQ(status.model_name, "custom");
  EXPECT_EQ(status.model_path, custom.string());
}

TEST_F(QuorvelStatusTest, TheStoredBackendCountsWhenItsProgramIsFound) {
  const std::filesystem::path cpu = program("path/whisper-cli");
  const std::filesystem::path vulkan = temporary_.path() / "vulkan/whisper-cli";
  environment_.set("SEVANTO_WHISPER_CLI_VULKAN", vulkan.string());
  // The blocks below share their state and depend on their order: a stored profile and a created
  // program stay for the next block. gpuBackendAvailable is expected to be false even while Vulkan
  // is active.
  const auto expect = [&](const char* backend, const char* label, const char* acceleration,
                          const std::filesystem::path& binary) {
    const json status = to_json(build_quorvel_status(app_));
    EXPECT_EQ(status["backend"], backend);
    EXPECT_EQ(status["backendLabel"], label);
    EXPECT_EQ(status["accelerationStatus"], acceleration);
    EXPECT_EQ(status["binaryPath"], binary.string());
    EXPECT_EQ(status["gpuBackendAvailable"], false);
  };
  {
    SCOPED_TRACE("no profile");
    expect("cpu", "CPU optimized", "cpu-active", cpu);
  }
  {
    SCOPED_TRACE("vulkan without its program");
    store_backend(QuorvelBackend::kVulkan);
    expect("cpu", "CPU optimized", "cpu-active", cpu);
  }
  {
    SCOPED_TRACE("vulkan");
    // Only the program is new; the Vulkan profile was stored in the block before.
    program("vulkan/whisper-cli");
    expect("vulkan", "GPU active: Vulkan", "gpu-active", vulkan);
  }
  {
    SCOPED_TRACE("metal, which Linux cannot run");
    store_backend(QuorvelBackend::kMetal);
    expect("cpu", "CPU optimized", "cpu-active", cpu);
  }
  {
    SCOPED_TRACE("cpu");
    store_backend(QuorvelBackend::kCpu);
    expect("cpu", "CPU optimized", "cpu-active", cpu);
  }
  {
    SCOPED_TRACE("vulkan measured on other hardware");
    // The Vulkan program is still in place, so only the foreign fingerprint of 64 letters keeps
    // this profile from being used.
    write_text(temporary_.path() / "home/.local/share/com.sevanto.desktop/backend-profile.json",
               R"({"fingerprint":")" + std::string(64, 'a') + R"(","backend":"vulkan","checkedAt":"t","message":"m"})");
    expect("cpu", "CPU optimized", "cpu-active", cpu);
  }
}

TEST_F(QuorvelStatusTest, ReportsADetectedAdapterWhateverTheBackend) {
  EXPECT_FALSE(build_quorvel_status(app_).gpu_detected);
  // An Intel UHD adapter does not count as a detected GPU, while the Radeon does. The Radeon has
  // to come last, since the probes keep an adapter once one is found.
  system_.set_adapters({{"Intel UHD", std::nullopt}});
  EXPECT_FALSE(build_quorvel_status(app_).gpu_detected);
  system_.set_adapters({{"AMD Radeon RX 6800", std::uint64_t{16} << 30}});
  const json status = to_json(build_quorvel_status(app_));
  EXPECT_EQ(status["gpuDetected"], true);
  EXPECT_EQ(status["accelerationStatus"], "cpu-active");
}

TEST_F(QuorvelStatusTest, TheCommandsAnswerThroughTheTable) {
  CommandTable table;
  add_quorvel_commands(table, app_);
  sevanto::testing::CommandHarness harness(table);
  EXPECT_EQ((*harness.invoke("quorvel_status"))["message"],
            "Local engine runtime and Quorvel local model are missing.");
  EXPECT_EQ(harness.invoke("quorvel_models")->size(), 3u);
  EXPECT_EQ(harness.invoke("select_quorvel_model", {{"modelId", "tiny"}}).error(), "Model tiny is not installed yet.");
  EXPECT_EQ(harness.invoke("select_quorvel_model").error_kind(), ErrorKind::kInvalidArgument);
  EXPECT_EQ(harness.invoke("import_quorvel_model", {{"modelId", "tiny"}, {"sourcePath", "/none.bin"}}).error(),
            "Model file does not exist.");
  EXPECT_EQ(harness.invoke("import_quorvel_model", {{"modelId", "tiny"}}).error_kind(), ErrorKind::kInvalidArgument);
  EXPECT_EQ(harness.invoke("delete_quorvel_model", {{"modelId", "tiny"}}).error(), "Model tiny is not installed.");
  // Unknown video memory becomes null. Even with this adapter the class is cpuStrong, so detection
  // alone does not make a GPU class.
  system_.set_adapters({{"NVIDIA Quadro P1000", std::nullopt}});
  EXPECT_EQ(harness.invoke("detect_gpu")->dump(), R"([{"name":"NVIDIA Quadro P1000","vramBytes":null}])");
  EXPECT_EQ((*harness.invoke("hardware_profile"))["performanceClass"], "cpuStrong");
}

}  // namespace
}  // namespace sevanto::quorvel
