// The recorder against a real PulseAudio server and a virtual microphone.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../audio/pulse_fixture.h"
#include "command_harness.h"
#include "native_recorder/audio_input.h"
#include "native_recorder/finish_recording.h"

namespace sevanto::native_recorder {
namespace {

using namespace std::chrono_literals;
using audio::testing::pulse_available;
using audio::testing::run_child;
using audio::testing::SinkOfFormat;
using audio::testing::VirtualMicrophone;
using testing::RecorderCommands;
using testing::RecordingEvents;

constexpr const char* kMicrophone = "Sevanto Test Mic";

std::vector<std::uint8_t> base64_decode(const std::string& text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint8_t> out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    buffer = buffer << 6 | static_cast<unsigned>(kAlphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(buffer >> bits & 0xFF));
    }
  }
  return out;
}

// Mono 16-bit samples of a WAV file's "data" chunk, as floats, and its rate.
struct Pcm {
  std::vector<float> samples;
  std::uint32_t rate = 0;
};

Pcm read_pcm16(const std::vector<std::uint8_t>& wav) {
  Pcm pcm;
  std::memcpy(&pcm.rate, wav.data() + 24, 4);
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, wav.data() + at + 4, 4);
    if (std::memcmp(wav.data() + at, "data", 4) == 0) {
      size = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(wav.size() - at - 8));
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        std::int16_t v = 0;
        std::memcpy(&v, wav.data() + at + 8 + i, 2);
        pcm.samples.push_back(static_cast<float>(v) / 32768.0f);
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return pcm;
}

// First and last moment (seconds) of 20 ms windows louder than `rms`.
std::pair<double, double> loud_span(const Pcm& pcm, double rms) {
  const std::size_t window = pcm.rate / 50;
  double first = -1, last = -1;
  for (std::size_t start = 0; start + window <= pcm.samples.size(); start += window) {
    double energy = 0;
    for (std::size_t i = start; i < start + window; ++i) energy += pcm.samples[i] * pcm.samples[i];
    if (std::sqrt(energy / static_cast<double>(window)) > rms) {
      const double t = static_cast<double>(start) / static_cast<double>(pcm.rate);
      if (first < 0) first = t;
      last = t + 0.02;
    }
  }
  return {first, last};
}

class RecorderPulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
    mic_ = std::make_unique<VirtualMicrophone>(kMicrophone);
    ASSERT_TRUE(mic_->ready());
    commands_ = std::make_unique<RecorderCommands>(std::make_unique<NativeRecorderState>());
  }
  void TearDown() override {
    commands_.reset();
    mic_.reset();
  }

  RecordingEvents& events() { return commands_->events(); }

  // Level events show that audio is flowing: a fresh null-sink monitor can
  // take a couple of seconds to deliver its first buffer.
  void wait_for_levels(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (events().count() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    ASSERT_GE(events().count(), count) << "no audio arrived from the virtual microphone";
  }

  std::unique_ptr<VirtualMicrophone> mic_;
  std::unique_ptr<RecorderCommands> commands_;
};

TEST_F(RecorderPulseTest, ListsTheVirtualMicrophoneAsTheDefault) {
  Result<nlohmann::ordered_json> list = commands_->invoke("list_input_devices");
  ASSERT_TRUE(list.ok()) << list.error();
  EXPECT_EQ((*list)["defaultName"], kMicrophone);
  ASSERT_FALSE((*list)["devices"].empty());
  EXPECT_EQ((*list)["devices"][0], kMicrophone);
  for (const auto& name : (*list)["devices"]) {
    EXPECT_NE(name.get<std::string>().rfind("Monitor of ", 0), 0u) << name;
  }
}

TEST_F(RecorderPulseTest, RecordsSpeechAsA16kWavWithLevelsOnlyWhileRecording) {
  const std::filesystem::path phrase = std::filesystem::temp_directory_path() /
                                       ("sevanto-phrase-" + std::to_string(getpid()) + ".wav");
  ASSERT_EQ(run_child({"espeak-ng", "-w", phrase.string(), "Please send the quarterly report by Friday."}).status, 0);
  std::ifstream phrase_file(phrase, std::ios::binary);
  const std::vector<std::uint8_t> phrase_bytes((std::istreambuf_iterator<char>(phrase_file)), {});
  const auto [spoken_from, spoken_to] = loud_span(read_pcm16(phrase_bytes), 0.02);

  Result<nlohmann::ordered_json> started = commands_->invoke("start_native_recording", {{"deviceName", kMicrophone}});
  ASSERT_TRUE(started.ok()) << started.error();
  EXPECT_EQ((*started)["deviceName"], kMicrophone);
  EXPECT_EQ((*started)["requestedDeviceMissing"], false);
  EXPECT_GT((*started)["sampleRate"].get<int>(), 0);
  wait_for_levels(3);
  std::this_thread::sleep_for(300ms);  // some silence before the speech
  ASSERT_TRUE(mic_->play(phrase.string()));
  std::this_thread::sleep_for(300ms);
  Result<nlohmann::ordered_json> stopped = commands_->invoke("stop_native_recording");
  ASSERT_TRUE(stopped.ok()) << stopped.error();
  const std::size_t events_at_stop = events().count();
  std::filesystem::remove(phrase);

  const std::vector<std::uint8_t> wav = base64_decode((*stopped)["audioBase64"]);
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  const Pcm recorded = read_pcm16(wav);
  EXPECT_EQ(recorded.rate, 16000u);
  EXPECT_EQ(recorded.samples.size(), (wav.size() - 44) / 2);
  EXPECT_NEAR(static_cast<double>(recorded.samples.size()) / 16.0, (*stopped)["durationMs"].get<double>(), 2.0);

  // The speech is there, as long as it was spoken, after a quiet start, and
  // normalised to a peak of about 0.92.
  const auto [heard_from, heard_to] = loud_span(recorded, 0.02);
  ASSERT_GT(heard_from, 0.2) << "the recording should begin with silence";
  // A loaded machine can underrun the playing side, which adds silence inside
  // the speech: the span may stretch a little, but never shrink.
  EXPECT_GE(heard_to - heard_from, spoken_to - spoken_from - 0.15);
  EXPECT_LE(heard_to - heard_from, spoken_to - spoken_from + 0.5);
  float peak = 0;
  for (float s : recorded.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.92, 0.02);

  // Level events: for the companion, about 80 ms apart, loud during the
  // speech, none after the stop. The gate's own 80 ms is tested on a fake
  // clock; here a loaded machine may hold the audio thread up for a few
  // milliseconds between the gate and the sink, so the sink sees some slack.
  const std::vector<RecordingEvents::Event> sent = events().events();
  double loudest = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].target, "companion");
    EXPECT_EQ(sent[i].name, "companion-audio-levels");
    ASSERT_EQ(sent[i].payload["bands"].size(), 7u);
    for (const auto& band : sent[i].payload["bands"]) loudest = std::max(loudest, band.get<double>());
    if (i > 0) {
      EXPECT_GE(sent[i].at - sent[i - 1].at, 60ms) << "events " << i - 1 << " and " << i;
    }
  }
  EXPECT_GT(loudest, 0.3);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(events().count(), events_at_stop);
}

TEST_F(RecorderPulseTest, RefusesSilenceAndRecordingsTooShort) {
  Result<nlohmann::ordered_json> started = commands_->invoke("start_native_recording");
  ASSERT_TRUE(started.ok()) << started.error();
  Result<nlohmann::ordered_json> short_one = commands_->invoke("stop_native_recording");
  ASSERT_FALSE(short_one.ok());
  EXPECT_EQ(short_one.error(),
            "No microphone audio was captured. Check microphone permission, the selected input device, and whether "
            "the microphone is muted.");

  ASSERT_TRUE(commands_->invoke("start_native_recording").ok());
  wait_for_levels(6);  // nothing plays: about half a second of silence
  Result<nlohmann::ordered_json> silent = commands_->invoke("stop_native_recording");
  ASSERT_FALSE(silent.ok());
  EXPECT_EQ(silent.error(),
            "The microphone recording was silent. Check microphone permission, the selected input device, and "
            "whether the microphone is muted.");
}

// libsoundio's 24-bit samples travel in 32-bit words; the recorder names
// them as what they are.
TEST_F(RecorderPulseTest, RefusesA24BitMicrophoneAsI24) {
  SinkOfFormat device("s24-32le");  // with a microphone of its format as the default source
  ASSERT_TRUE(device.ready());
  Result<nlohmann::ordered_json> started = commands_->invoke("start_native_recording");
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.error(), "Unsupported microphone sample format: I24.");
}

TEST_F(RecorderPulseTest, AMissingNamedDeviceFallsBackToTheDefault) {
  Result<nlohmann::ordered_json> started = commands_->invoke("start_native_recording", {{"deviceName", "No Such Mic"}});
  ASSERT_TRUE(started.ok()) << started.error();
  EXPECT_EQ((*started)["requestedDeviceMissing"], true);
  EXPECT_EQ((*started)["deviceName"], kMicrophone);
  (void)commands_->invoke("stop_native_recording");
}

// Asked for by its name, a speaker monitor is still not a microphone: the
// recording would capture what the speakers play.
TEST_F(RecorderPulseTest, AMonitorNamedExactlyIsNeverOpened) {
  std::unique_ptr<AudioInputHost> host = new_system_audio_input([] {});
  Result<std::vector<AudioDevice>> devices = host->devices();
  ASSERT_TRUE(devices.ok()) << devices.error();
  std::vector<std::string> monitors;
  for (const AudioDevice& device : *devices) {
    if (device.is_monitor && device.name) monitors.push_back(*device.name);
  }
  ASSERT_FALSE(monitors.empty()) << "the test server's null sinks have monitors";
  for (const std::string& monitor : monitors) {
    Result<nlohmann::ordered_json> started = commands_->invoke("start_native_recording", {{"deviceName", monitor}});
    ASSERT_TRUE(started.ok()) << monitor << ": " << started.error();
    EXPECT_EQ((*started)["requestedDeviceMissing"], true) << monitor;
    EXPECT_EQ((*started)["deviceName"], kMicrophone) << monitor;
    (void)commands_->invoke("stop_native_recording");
  }
}

TEST_F(RecorderPulseTest, UnpluggingTheMicrophoneEndsInTheDisconnectionText) {
  ASSERT_TRUE(commands_->invoke("start_native_recording").ok());
  wait_for_levels(3);
  ::testing::internal::CaptureStderr();
  mic_->unplug();
  // PulseAudio moves the stream to another source; nothing of it may reach
  // the recording or the companion.
  std::this_thread::sleep_for(700ms);
  const std::size_t events_after_unplug = events().count();
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(events().count(), events_after_unplug);
  Result<nlohmann::ordered_json> stopped = commands_->invoke("stop_native_recording");
  const std::string errors = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.error(), disconnected_text(std::string(kMicrophone)));
  EXPECT_EQ(stopped.error_kind(), ErrorKind::kDisconnected);
  const std::string line = "[native-recorder] input stream error: ";
  const std::size_t first = errors.find(line);
  ASSERT_NE(first, std::string::npos) << errors;
  EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << "one line only:\n" << errors;

  // The recorder is idle and ready again.
  Result<nlohmann::ordered_json> again = commands_->invoke("stop_native_recording");
  EXPECT_EQ(again.error(), "No active native recording was found.");
}

}  // namespace
}  // namespace sevanto::native_recorder
