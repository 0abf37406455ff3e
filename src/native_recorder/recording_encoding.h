// Turns a finished recording (mono floats at the device's rate) into the
// answer's audio: 16 kHz, peak-normalised, 16-bit PCM WAV, base64. The steps
// one by one, each allocating its result, and the same conversion in two
// passes that read the capture once and allocate only the WAV's bytes and
// its text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sevanto::native_recorder {

inline constexpr std::uint32_t kWavRate = 16000;
inline constexpr std::size_t kWavHeaderBytes = 44;

// Below this peak a recording counts as quiet: normalize_peak leaves it as it
// is, and it is silent when its rms is tiny as well.
inline constexpr float kQuietPeak = 0.001f;

// The largest |sample| (NaN ignored), 0 for no samples.
float peak_of(std::span<const float> samples);

// The sum of the squares, each sample widened to double first.
double sum_of_squares(std::span<const float> samples);

// sum_of_squares fed in pieces: its exact value when every piece but the
// last holds a multiple of 4 samples.
class SquareSum {
 public:
  void add(std::span<const float> samples);
  double total() const;

 private:
  double lane_[4] = {0.0, 0.0, 0.0, 0.0};
};

// Linear interpolation to 16000 Hz; a copy when `rate` is already 16000.
// Precondition: at least one sample and rate > 0. Output length:
// max(1, round(n * 16000 / rate)), halves away from zero.
std::vector<float> resample_to_16k(std::span<const float> samples, std::uint32_t rate);

// The length resample_to_16k gives for `n` samples.
std::size_t resampled_length(std::size_t n, std::uint32_t rate);

// Scales to a peak of 0.92 with a gain of at most 6; leaves the samples
// unchanged when their peak is below 0.001 or the gain is within 1% of 1.
std::vector<float> normalize_peak(std::vector<float> samples);

// A 44-byte-header mono 16 kHz 16-bit PCM WAV file. Each sample is clamped
// to -1..1, scaled by 32768 (negative) or 32767 (otherwise) and truncated;
// NaN becomes 0. Precondition: samples.size() <= 2,147,483,629 (the header's
// 32-bit sizes).
std::vector<std::uint8_t> encode_wav_pcm16(std::span<const float> samples);

// Standard base64 (A-Z a-z 0-9 + /) with "=" padding and no line breaks.
std::string encode_base64(std::span<const std::uint8_t> bytes);

// What the conversion finds on its way through a recording.
struct RecordingMeasures {
  float peak = 0.0f;                  // peak_of(the samples as captured)
  double quiet_sum_of_squares = 0.0;  // sum_of_squares(the samples as captured) when peak < kQuietPeak
  float resampled_peak = 0.0f;        // peak_of(the samples at 16 kHz)
};

// Turns `samples` at `rate` into resample_to_16k(samples, rate) and measures
// both forms. Above 16000 Hz the values are written over the samples, which
// are each read once, and the vector keeps its storage. Preconditions as for
// resample_to_16k.
RecordingMeasures resample_to_16k_in_place(std::vector<float>& samples, std::uint32_t rate);

// The normalised recording as a WAV file, both as its bytes and as base64.
struct EncodedWav {
  std::string bytes;   // encode_wav_pcm16(normalize_peak(samples))
  std::string base64;  // encode_base64 of those bytes
};

// Both forms of EncodedWav in one pass, given peak_of(samples): only the
// results are allocated. Same precondition as encode_wav_pcm16.
EncodedWav encode_normalized_wav(std::span<const float> samples, float peak);

}  // namespace sevanto::native_recorder
