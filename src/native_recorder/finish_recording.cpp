#include "native_recorder/finish_recording.h"

#include <cmath>

#include "native_recorder/recording_encoding.h"

namespace sevanto::native_recorder {
namespace {

constexpr const char* kNothingCaptured =
    "No microphone audio was captured. Check microphone permission, the selected input device, and whether the "
    "microphone is muted.";
constexpr const char* kTooLong = "The recording is too long to be saved as a WAV file (over 37 hours).";
constexpr std::size_t kMaxWavSamples = 2'147'483'629;
constexpr const char* kSilent =
    "The microphone recording was silent. Check microphone permission, the selected input device, and whether the "
    "microphone is muted.";

// n * 1000 / rate, truncated, without the product overflowing: r * 1000 stays
// below 2^42, and q * 1000 overflows only past 10^16 samples.
std::uint64_t duration_ms(std::uint64_t n, std::uint32_t rate) {
  return n / rate * 1000 + n % rate * 1000 / rate;
}

// Both must hold: a peak below 0.001 and an rms below 0.0002. The peak is
// the cheaper test and settles nearly every real recording on its own.
bool is_silent(const std::vector<float>& samples) {
  if (peak_of(samples) >= 0.001f) return false;
  return std::sqrt(sum_of_squares(samples) / static_cast<double>(samples.size())) < 0.0002;
}

}  // namespace

std::string disconnected_text(const std::optional<std::string>& device_name) {
  const std::string microphone = device_name ? "The microphone " + *device_name : "The microphone";
  return microphone +
         " was disconnected during recording. Reconnect it, or choose another one in Settings \u203a Engine, and "
         "try again.";
}

Result<NativeRecordingStopped> finish_captured(const CapturedRecording& recording) {
  if (recording.disconnected) return fail(ErrorKind::kDisconnected, disconnected_text(recording.device_name));
  const std::uint64_t n = recording.samples.size();
  if (recording.sample_rate == 0 || n == 0) return fail(kNothingCaptured);
  const std::uint64_t duration = duration_ms(n, recording.sample_rate);
  if (duration < kMinimumRecordingMs) return fail(kNothingCaptured);
  if (is_silent(recording.samples)) return fail(kSilent);

  const std::vector<float> audio = normalize_peak(resample_to_16k(recording.samples, recording.sample_rate));
  // The WAV header's sizes are 32-bit: past about 37 hours they would wrap
  // and describe a different file.
  if (audio.size() > kMaxWavSamples) return fail(kTooLong);
  const std::vector<std::uint8_t> wav = encode_wav_pcm16(audio);
  return NativeRecordingStopped{
      .audio_base64 = encode_base64(wav),
      .wav = std::string(wav.begin(), wav.end()),
      .started_at = recording.started_at,
      .duration_ms = duration,
  };
}

}  // namespace sevanto::native_recorder
