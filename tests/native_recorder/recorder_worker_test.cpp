#include "native_recorder/recorder_worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "fake_audio_input.h"
#include "core/lifecycle.h"
#include "native_recorder/finish_recording.h"
#include "native_recorder/recording_encoding.h"

namespace sevanto::native_recorder {
namespace {

using audio::SampleFormat;
using testing::FakeAudioWorld;
using testing::FakeInputHost;
using testing::RecordingEvents;
using ::testing::ElementsAre;

// The 16-bit samples of a base64 WAV answer, after checking its header.
std::vector<std::int16_t> decode_answer(const std::string& base64) {
  std::vector<std::uint8_t> bytes;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : base64) {
    if (c == '=') break;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    buffer = buffer << 6 | static_cast<unsigned>(std::strchr(alphabet, c) - alphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits & 0xFF));
    }
  }
  EXPECT_GE(bytes.size(), kWavHeaderBytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(bytes[22], 1);                                         // mono
  EXPECT_EQ(bytes[24] | bytes[25] << 8, 16000);                    // 16 kHz
  EXPECT_EQ(bytes[34], 16);                                        // 16-bit
  std::vector<std::int16_t> samples((bytes.size() - kWavHeaderBytes) / 2);
  std::memcpy(samples.data(), bytes.data() + kWavHeaderBytes, samples.size() * 2);
  return samples;
}

class RecorderWorkerTest : public ::testing::Test {
 protected:
  RecorderWorkerTest() {
    world_->devices = {
        FakeAudioWorld::input("builtin", "Built-in Microphone"),
        {{"speakers", "Speakers", false, false}, std::nullopt},
        FakeAudioWorld::input("usb-1", "USB Mic", {2, 44100, SampleFormat::kI16}),
        FakeAudioWorld::input("usb-2", "USB Mic", {1, 96000, SampleFormat::kF32}),
        FakeAudioWorld::input("broken", "Broken Mic"),
        FakeAudioWorld::input("blank", ""),
        {{"speakers.monitor", "Monitor of Speakers", true, true}, InputConfig{2, 48000, SampleFormat::kF32}},
    };
    world_->devices[4].config.reset();  // "Broken Mic" has no input configuration
    world_->default_input_id = "builtin";
  }

  std::shared_ptr<FakeAudioWorld> world_ = std::make_shared<FakeAudioWorld>();
  FakeInputHost host_{world_};
  RecordingEvents events_;
  RecorderWorker worker_{host_};
};

TEST_F(RecorderWorkerTest, ListsMicrophonesWithTheDefaultFirst) {
  world_->default_input_id = "usb-2";
  InputDeviceList list = worker_.list_input_devices();
  EXPECT_EQ(list.default_name, "USB Mic");
  // No output, no monitor, no empty name, each name once.
  EXPECT_THAT(list.devices, ElementsAre("USB Mic", "Built-in Microphone", "Broken Mic"));
  EXPECT_EQ(to_json(list).dump(),
            R"({"defaultName":"USB Mic","devices":["USB Mic","Built-in Microphone","Broken Mic"]})");

  // A speaker monitor as the system's default is no microphone: the first
  // microphone stands in for it.
  world_->default_input_id = "speakers.monitor";
  list = worker_.list_input_devices();
  EXPECT_EQ(list.default_name, "Built-in Microphone");
  EXPECT_THAT(list.devices, ElementsAre("Built-in Microphone", "USB Mic", "Broken Mic"));

  world_->default_input_id.reset();
  world_->enumeration_fails = true;
  EXPECT_EQ(to_json(worker_.list_input_devices()).dump(), R"({"defaultName":null,"devices":[]})");
}

// Only a speaker monitor: recording from it would capture the speakers.
TEST_F(RecorderWorkerTest, WithOnlyASpeakerMonitorThereIsNoMicrophone) {
  world_->devices = {{{"speakers.monitor", "Monitor of Speakers", true, true}, InputConfig{2, 48000, SampleFormat::kF32}}};
  world_->default_input_id = "speakers.monitor";
  EXPECT_EQ(to_json(worker_.list_input_devices()).dump(), R"({"defaultName":null,"devices":[]})");
  for (const std::optional<std::string>& name : {std::optional<std::string>(), std::optional<std::string>("Mic"),
                                                 std::optional<std::string>("Monitor of Speakers")}) {
    Result<NativeRecordingStarted> started = worker_.start(events_, name);
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error(), "No microphone input device is available.");
  }
  EXPECT_EQ(world_->last_stream, nullptr);
}

TEST_F(RecorderWorkerTest, OpensTheNamedDeviceOrElseTheDefault) {
  const struct {
    const char* name;
    std::optional<std::string> requested;
    bool enumeration_fails;
    std::string opened_id;
    bool missing;
  } cases[] = {
      {"no name", std::nullopt, false, "builtin", false},
      {"exact name", "USB Mic", false, "usb-1", false},  // the first of two with that name
      {"case differs", "usb mic", false, "builtin", true},
      {"surrounding spaces", " USB Mic", false, "builtin", true},
      {"output only", "Speakers", false, "builtin", true},
      {"no input configuration", "Broken Mic", false, "builtin", true},
      {"speaker monitor", "Monitor of Speakers", false, "builtin", true},
      {"unknown", "Nothing Like It", false, "builtin", true},
      {"empty name", "", false, "blank", false},
      {"enumeration fails", "USB Mic", true, "builtin", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world_->enumeration_fails = c.enumeration_fails;
    Result<NativeRecordingStarted> started = worker_.start(events_, c.requested);
    ASSERT_TRUE(started.ok()) << started.error();
    EXPECT_EQ(world_->last_stream->device_id, c.opened_id);
    EXPECT_EQ(started->requested_device_missing, c.missing);
    EXPECT_GT(started->started_at, 1600000000000);
    (void)worker_.stop();
    EXPECT_FALSE(worker_.is_recording());
  }
}

TEST_F(RecorderWorkerTest, StartFailuresLeaveTheRecorderIdle) {
  auto with = [this](auto change, const char* expected) {
    auto saved = *world_;
    change(*world_);
    Result<NativeRecordingStarted> started = worker_.start(events_, std::nullopt);
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error(), expected);
    EXPECT_FALSE(worker_.is_recording());
    auto last_stream = world_->last_stream;
    *world_ = saved;
    world_->last_stream = last_stream;
  };
  with([](FakeAudioWorld& w) { w.default_input_id.reset(); }, "No microphone input device is available.");
  with([](FakeAudioWorld& w) { w.devices[0].config.reset(); },
       "Unable to open microphone input: no input configuration");
  with([](FakeAudioWorld& w) { w.build_error = "device busy"; }, "Unable to configure microphone input: device busy");
  with([](FakeAudioWorld& w) { w.play_error = "cannot start"; }, "Unable to start microphone recording: cannot start");
  EXPECT_TRUE(world_->last_stream->dropped);  // the stream that failed to play is gone
  for (SampleFormat format : {SampleFormat::kI8, SampleFormat::kI32, SampleFormat::kI64, SampleFormat::kU8,
                              SampleFormat::kU32, SampleFormat::kU64, SampleFormat::kF64}) {
    const std::string expected =
        "Unsupported microphone sample format: " + std::string(sample_format_name(format)) + ".";
    with([format](FakeAudioWorld& w) { w.devices[0].config->format = format; }, expected.c_str());
  }
}

TEST_F(RecorderWorkerTest, OneRecordingAtATime) {
  ASSERT_TRUE(worker_.start(events_, std::nullopt).ok());
  auto first = world_->last_stream;
  Result<NativeRecordingStarted> second = worker_.start(events_, "USB Mic");
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error(), "A recording is already in progress.");
  EXPECT_EQ(world_->last_stream, first);
  EXPECT_FALSE(first->dropped);

  first->feed(SampleFormat::kF32, std::vector<float>(48000, 0.3f));
  Result<NativeRecordingStopped> stopped = worker_.stop();
  ASSERT_TRUE(stopped.ok()) << stopped.error();
  EXPECT_TRUE(first->dropped);

  Result<NativeRecordingStopped> again = worker_.stop();
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "No active native recording was found.");
  EXPECT_TRUE(worker_.start(events_, std::nullopt).ok());  // ready for the next one
}

TEST_F(RecorderWorkerTest, ALostDeviceEndsInTheDisconnectionText) {
  ASSERT_TRUE(worker_.start(events_, "USB Mic").ok());
  world_->last_stream->feed(SampleFormat::kI16, std::vector<std::int16_t>(88200, 1000));
  world_->last_stream->fail({false, "timestamp glitch"});  // only logged
  world_->last_stream->fail({true, "device gone"});
  Result<NativeRecordingStopped> stopped = worker_.stop();
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.error(), disconnected_text("USB Mic"));
  EXPECT_EQ(stopped.error_kind(), ErrorKind::kDisconnected);
  EXPECT_FALSE(worker_.is_recording());
}

TEST_F(RecorderWorkerTest, LevelEventsDescribeTheBufferThatArrived) {
  AppLifecycle lifecycle;
  ASSERT_TRUE(worker_.start(events_, std::nullopt, &lifecycle).ok());
  auto stream = world_->last_stream;
  stream->feed(SampleFormat::kF32, std::vector<float>(700, 0.5f));
  EXPECT_EQ(events_.count(), 0u);  // within the first 80 ms
  std::this_thread::sleep_for(std::chrono::milliseconds(90));
  std::vector<float> buffer(14, 0.0f);
  buffer[13] = -0.25f;
  stream->feed(SampleFormat::kF32, buffer);
  stream->feed(SampleFormat::kF32, buffer);  // too soon for another event
  std::vector<RecordingEvents::Event> sent = events_.events();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target, "companion");
  EXPECT_EQ(sent[0].name, "companion-audio-levels");
  const nlohmann::ordered_json& bands = sent[0].payload["bands"];
  ASSERT_EQ(bands.size(), 7u);
  EXPECT_NEAR(bands[6].get<double>(), std::pow(0.25, 0.6), 1e-6);
  EXPECT_EQ(bands[0].get<double>(), 0.0);
  stream->feed(SampleFormat::kF32, std::vector<float>{});  // an empty buffer changes nothing

  // Once the application is quitting, its windows may already be gone.
  lifecycle.begin_quitting();
  std::this_thread::sleep_for(std::chrono::milliseconds(90));
  stream->feed(SampleFormat::kF32, buffer);
  EXPECT_EQ(events_.count(), 1u);
  (void)worker_.stop();
}

// Device formats, channel counts and rates through the whole capture path,
// from the callback's buffers to the answer's 16 kHz samples.
TEST_F(RecorderWorkerTest, ConvertsEveryCapturedFormatToA16kWav) {
  const struct {
    const char* name;
    InputConfig config;
    std::function<void(testing::FakeStreamLog&, std::size_t frames)> feed;
    std::size_t expected_samples;
    std::int16_t expected_peak;  // of the 16 kHz answer
  } cases[] = {
      {"f32 mono 48 kHz, normalised up to 0.92", {1, 48000, SampleFormat::kF32},
       [](auto& s, std::size_t n) { s.feed(SampleFormat::kF32, std::vector<float>(n, 0.5f)); }, 16000, 30145},
      {"i16 stereo 44.1 kHz", {2, 44100, SampleFormat::kI16},
       [](auto& s, std::size_t n) {
         std::vector<std::int16_t> v(2 * n);
         for (std::size_t i = 0; i < v.size(); i += 2) v[i] = 16384, v[i + 1] = 0;  // left only: mean 0.25
         s.feed(SampleFormat::kI16, v);
       },
       16000, 30145},
      {"u16 six channels 96 kHz", {6, 96000, SampleFormat::kU16},
       [](auto& s, std::size_t n) { s.feed(SampleFormat::kU16, std::vector<std::uint16_t>(6 * n, 65535)); }, 16000,
       30145},
      {"clipped f32 is scaled down", {2, 48000, SampleFormat::kF32},
       [](auto& s, std::size_t n) { s.feed(SampleFormat::kF32, std::vector<float>(2 * n, 1.7f)); }, 16000, 30145},
      {"quiet i16 is amplified six times", {1, 16000, SampleFormat::kI16},
       [](auto& s, std::size_t n) { s.feed(SampleFormat::kI16, std::vector<std::int16_t>(n, -1000)); }, 16000,
       -6000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world_->devices[0].config = c.config;
    Result<NativeRecordingStarted> started = worker_.start(events_, std::nullopt);
    ASSERT_TRUE(started.ok()) << started.error();
    EXPECT_EQ(started->sample_rate, c.config.sample_rate);
    EXPECT_EQ(world_->last_stream->config.channels, c.config.channels);
    c.feed(*world_->last_stream, c.config.sample_rate);  // one second
    Result<NativeRecordingStopped> stopped = worker_.stop();
    ASSERT_TRUE(stopped.ok()) << stopped.error();
    EXPECT_EQ(stopped->duration_ms, 1000u);
    const std::vector<std::int16_t> samples = decode_answer(stopped->audio_base64);
    ASSERT_EQ(samples.size(), c.expected_samples);
    // 0.92 x 32767 = 30145.6; -1000/32767 x 6 x 32768 = -6000.2.
    EXPECT_NEAR(samples[samples.size() / 2], c.expected_peak, 1);
  }
}

}  // namespace
}  // namespace sevanto::native_recorder
