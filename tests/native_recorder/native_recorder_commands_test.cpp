#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "command_harness.h"
#include "support/base64.h"

namespace sevanto::native_recorder {
namespace {

using audio::SampleFormat;
using testing::FakeAudioWorld;
using testing::FakeInputHost;
using testing::RecorderCommands;

std::unique_ptr<NativeRecorderState> fake_recorder(std::shared_ptr<FakeAudioWorld> world) {
  return std::make_unique<NativeRecorderState>(
      [world](std::function<void()>) { return std::make_unique<FakeInputHost>(world); });
}

// A host whose stream building throws: the worker thread ends mid-command.
class ThrowingHost final : public AudioInputHost {
 public:
  explicit ThrowingHost(std::shared_ptr<FakeAudioWorld> world) : fake_(std::move(world)) {}
  Result<std::vector<AudioDevice>> devices() override { return fake_.devices(); }
  std::optional<AudioDevice> default_input_device() override { return fake_.default_input_device(); }
  Result<InputConfig> default_input_config(const AudioDevice& d) override { return fake_.default_input_config(d); }
  Result<std::unique_ptr<InputStream>> new_input_stream(const AudioDevice&, const InputConfig&,
                                                         InputCallbacks) override {
    throw std::runtime_error("out of luck");
  }
  void process_events() override {}

 private:
  FakeInputHost fake_;
};

class NativeRecorderCommandsTest : public ::testing::Test {
 protected:
  NativeRecorderCommandsTest() {
    world_->devices = {FakeAudioWorld::input("mic", "Desk Mic", {1, 48000, SampleFormat::kF32})};
    world_->default_input_id = "mic";
  }
  std::shared_ptr<FakeAudioWorld> world_ = std::make_shared<FakeAudioWorld>();
};

TEST_F(NativeRecorderCommandsTest, ThreeAsynchronousRowsAnsweringTheWorkersJson) {
  RecorderCommands commands(fake_recorder(world_));
  for (const char* name : {"list_input_devices", "start_native_recording", "stop_native_recording"}) {
    ASSERT_NE(commands.table().find(name), nullptr) << name;
    EXPECT_EQ(commands.table().find(name)->mode, CommandMode::kAsync) << name;
  }

  Result<nlohmann::ordered_json> list = commands.invoke("list_input_devices");
  ASSERT_TRUE(list.ok()) << list.error();
  EXPECT_EQ(list->dump(), R"({"defaultName":"Desk Mic","devices":["Desk Mic"]})");

  Result<nlohmann::ordered_json> refused = commands.invoke("start_native_recording", {{"deviceName", 7}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(),
            "Command start_native_recording received an invalid value for deviceName: expected text.");

  Result<nlohmann::ordered_json> started = commands.invoke("start_native_recording", {{"deviceName", "Gone Mic"}});
  ASSERT_TRUE(started.ok()) << started.error();
  EXPECT_EQ((*started)["deviceName"], "Desk Mic");
  EXPECT_EQ((*started)["requestedDeviceMissing"], true);
  EXPECT_EQ((*started)["sampleRate"], 48000);
  EXPECT_TRUE((*started)["startedAt"].is_number_integer());

  world_->last_stream->feed(SampleFormat::kF32, std::vector<float>(24000, 0.2f));
  Result<nlohmann::ordered_json> stopped = commands.invoke("stop_native_recording");
  ASSERT_TRUE(stopped.ok()) << stopped.error();
  EXPECT_EQ((*stopped)["durationMs"], 500);
  EXPECT_EQ((*stopped)["startedAt"], (*started)["startedAt"]);
  EXPECT_EQ((*stopped)["mimeType"], "audio/wav");
  EXPECT_EQ((*stopped)["audioBase64"].get<std::string>().size(), 4 * ((44 + 2 * 8000 + 2) / 3));
  // The same recording's WAV bytes stay with the recorder under the answer's id, for the engine.
  std::shared_ptr<const std::string> kept =
      commands.recorder().recordings().find((*stopped)["recordingId"].get<std::string>());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(sevanto::testing::encode_base64(*kept), (*stopped)["audioBase64"]);

  Result<nlohmann::ordered_json> again = commands.invoke("stop_native_recording");
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "No active native recording was found.");
}

TEST_F(NativeRecorderCommandsTest, CallsMadeTogetherAreServedInTurn) {
  RecorderCommands commands(fake_recorder(world_));
  std::optional<Result<nlohmann::ordered_json>> first, second;
  std::thread a([&] { first = commands.invoke("start_native_recording"); });
  std::thread b([&] { second = commands.invoke("start_native_recording"); });
  a.join();
  b.join();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->ok(), second->ok());
  const Result<nlohmann::ordered_json>& refused = first->ok() ? *second : *first;
  EXPECT_EQ(refused.error(), "A recording is already in progress.");
}

TEST_F(NativeRecorderCommandsTest, AWorkerThatStoppedIsReportedToEveryCaller) {
  RecorderCommands commands(std::make_unique<NativeRecorderState>(
      [world = world_](std::function<void()>) { return std::make_unique<ThrowingHost>(world); }));
  ::testing::internal::CaptureStderr();
  Result<nlohmann::ordered_json> started = commands.invoke("start_native_recording");
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.error(), "Native recorder worker stopped before recording started.");
  // The worker's receiving end goes with its thread; wait for that.
  Result<nlohmann::ordered_json> listed = fail("");
  for (int i = 0; i < 200; ++i) {
    listed = commands.invoke("list_input_devices");
    if (!listed.ok() && listed.error() == "Native recorder worker is unavailable.") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(listed.ok());
  EXPECT_EQ(listed.error(), "Native recorder worker is unavailable.");
  EXPECT_EQ(commands.invoke("stop_native_recording").error(), "Native recorder worker is unavailable.");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[native-recorder] recorder worker stopped: out of luck\n");
}

}  // namespace
}  // namespace sevanto::native_recorder
