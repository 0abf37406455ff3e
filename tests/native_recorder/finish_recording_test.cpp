#include "native_recorder/finish_recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/bridge_protocol.h"
#include "support/base64.h"

namespace sevanto::native_recorder {
namespace {

const std::string kNothing =
    "No microphone audio was captured. Check microphone permission, the selected input device, and whether the "
    "microphone is muted.";
const std::string kSilent =
    "The microphone recording was silent. Check microphone permission, the selected input device, and whether the "
    "microphone is muted.";

CapturedRecording recording(std::size_t n, std::uint32_t rate, float value = 0.5f) {
  return {.device_name = "USB Mic",
          .samples = std::vector<float>(n, value),
          .disconnected = false,
          .started_at = 1700000000123,
          .sample_rate = rate};
}

// Alternating +a / -a: peak a, rms a.
std::vector<float> noise(std::size_t n, float a) {
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = i % 2 == 0 ? a : -a;
  return out;
}

TEST(FinishCaptured, ChecksInOrderWithTheUsersTexts) {
  CapturedRecording lost_named = recording(10, 48000);
  lost_named.disconnected = true;
  CapturedRecording lost_unnamed = lost_named;
  lost_unnamed.device_name.reset();
  CapturedRecording lost_with_audio = recording(480000, 48000);
  lost_with_audio.disconnected = true;
  CapturedRecording silent = recording(48000, 48000, 0.0f);
  CapturedRecording quiet_but_not_silent = recording(48000, 48000);
  quiet_but_not_silent.samples = noise(48000, 0.0009f);  // peak below 0.001, rms 0.0009
  quiet_but_not_silent.samples[0] = 0.0009f;

  const struct {
    const char* name;
    CapturedRecording in;
    std::string error;  // empty: accepted
  } cases[] = {
      {"disconnected and too short: the disconnection wins", lost_named,
       "The microphone USB Mic was disconnected during recording. Reconnect it, or choose another one in Settings "
       "\u203a Engine, and try again."},
      {"disconnected, name unknown", lost_unnamed,
       "The microphone was disconnected during recording. Reconnect it, or choose another one in Settings \u203a "
       "Engine, and try again."},
      {"disconnected after plenty of audio", lost_with_audio, disconnected_text("USB Mic")},
      {"sample rate 0", recording(48000, 0), kNothing},
      {"no samples", recording(0, 48000), kNothing},
      {"299 ms after truncation", recording(14399, 48000), kNothing},
      {"exactly 300 ms", recording(14400, 48000), ""},
      {"silent", silent, kSilent},
      {"tiny steady noise is not silence", quiet_but_not_silent, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result<NativeRecordingStopped> stopped = finish_captured(c.in);
    if (c.error.empty()) {
      EXPECT_TRUE(stopped.ok()) << stopped.error();
    } else {
      ASSERT_FALSE(stopped.ok());
      EXPECT_EQ(stopped.error(), c.error);
      EXPECT_EQ(stopped.error_kind(), c.in.disconnected ? ErrorKind::kDisconnected : ErrorKind::kOther);
    }
  }
}

// The front end's tests decide on this envelope from their fixture file; it
// must be the one a lost microphone really produces.
TEST(FinishCaptured, ALostMicrophoneIsTheFrontEndsRecordedEnvelope) {
  CapturedRecording lost = recording(480000, 48000);
  lost.disconnected = true;
  Result<NativeRecordingStopped> stopped = finish_captured(lost);
  ASSERT_FALSE(stopped.ok());
  std::ifstream file(SEVANTO_FRONTEND_FIXTURES "/nativeFailures.json");
  ASSERT_TRUE(file) << SEVANTO_FRONTEND_FIXTURES;
  const nlohmann::ordered_json fixtures = nlohmann::ordered_json::parse(file);
  EXPECT_EQ(error_envelope(stopped.failure()).dump(), fixtures.at("microphoneDisconnected").dump());
}

TEST(FinishCaptured, AnswersTheRecordingAsBase64Wav) {
  Result<NativeRecordingStopped> stopped = finish_captured(recording(48000, 48000, 0.1f));
  ASSERT_TRUE(stopped.ok()) << stopped.error();
  EXPECT_EQ(stopped->started_at, 1700000000123);
  EXPECT_EQ(stopped->duration_ms, 1000u);
  EXPECT_EQ(stopped->audio_base64.size(), 42728u);
  EXPECT_EQ(stopped->audio_base64.substr(0, 8), "UklGRiR9");  // "RIFF", then 36 + 32000
  EXPECT_EQ(sevanto::testing::encode_base64(stopped->wav), stopped->audio_base64);  // the bytes the recorder keeps
  const nlohmann::ordered_json json = to_json(*stopped);
  EXPECT_EQ(json["audioBase64"], stopped->audio_base64);
  EXPECT_EQ(json["mimeType"], "audio/wav");
  EXPECT_EQ(json["durationMs"], 1000);
  EXPECT_EQ(json["startedAt"], 1700000000123);
  std::vector<std::string> keys;
  for (auto item = json.begin(); item != json.end(); ++item) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"audioBase64", "mimeType", "startedAt", "durationMs", "recordingId"}));

  // Moved in, the answer takes over the text's buffer: a minute's recording is 2.6 MB.
  NativeRecordingStopped moved = *stopped;
  const char* text = moved.audio_base64.data();
  EXPECT_EQ(to_json(std::move(moved))["audioBase64"].get_ref<const std::string&>().data(), text);

  // The duration is that of the samples at the device's rate, truncated.
  Result<NativeRecordingStopped> odd = finish_captured(recording(44099, 44100));
  ASSERT_TRUE(odd.ok());
  EXPECT_EQ(odd->duration_ms, 999u);
}

}  // namespace
}  // namespace sevanto::native_recorder
