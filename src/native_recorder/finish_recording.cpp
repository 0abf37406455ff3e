#include "native_recorder/finish_recording.h"

#include <cmath>
#include <utility>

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

// Both must hold: a peak below 0.001 and an rms below 0.0002. The sum of
// squares counts only for a peak that low.
bool is_silent(float peak, double quiet_sum_of_squares, std::uint64_t n) {
  return peak < kQuietPeak && std::sqrt(quiet_sum_of_squares / static_cast<double>(n)) < 0.0002;
}

}  // namespace

std::string disconnected_text(const std::optional<std::string>& device_name) {
  const std::string microphone = device_name ? "The microphone " + *device_name : "The microphone";
  return microphone +
         " was disconnected during recording. Reconnect it, or choose another one in Settings \u203a Engine, and "
         "try again.";
}

Result<NativeRecordingStopped> finish_captured(CapturedRecording recording) {
  if (recording.disconnected) return fail(ErrorKind::kDisconnected, disconnected_text(recording.device_name));
  std::vector<float>& samples = recording.samples;
  const std::uint64_t n = samples.size();
  if (recording.sample_rate == 0 || n == 0) return fail(kNothingCaptured);
  const std::uint64_t duration = duration_ms(n, recording.sample_rate);
  if (duration < kMinimumRecordingMs) return fail(kNothingCaptured);

  // The WAV header's sizes are 32-bit: past about 37 hours they would wrap
  // and describe a different file.
  if (resampled_length(n, recording.sample_rate) > kMaxWavSamples) {
    const float peak = peak_of(samples);
    return fail(is_silent(peak, peak < kQuietPeak ? sum_of_squares(samples) : 0.0, n) ? kSilent : kTooLong);
  }
  // From here on `samples` holds the recording at 16 kHz.
  const RecordingMeasures measures = resample_to_16k_in_place(samples, recording.sample_rate);
  if (is_silent(measures.peak, measures.quiet_sum_of_squares, n)) return fail(kSilent);
  EncodedWav wav = encode_normalized_wav(samples, measures.resampled_peak);
  return NativeRecordingStopped{
      .audio_base64 = std::move(wav.base64),
      .wav = std::move(wav.bytes),
      .started_at = recording.started_at,
      .duration_ms = duration,
  };
}

}  // namespace sevanto::native_recorder
