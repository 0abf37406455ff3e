// Turns a finished recording (mono floats at the device's rate) into the
// answer's audio: 16 kHz, peak-normalised, 16-bit PCM WAV, base64. Pure
// functions; each of the steps is one pass and allocates its result at its
// final size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sevanto::native_recorder {

inline constexpr std::uint32_t kWavRate = 16000;
inline constexpr std::size_t kWavHeaderBytes = 44;

// The largest |sample| (NaN ignored), 0 for no samples.
float peak_of(std::span<const float> samples);

// The sum of the squares, each sample widened to double first.
double sum_of_squares(std::span<const float> samples);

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

// The two peaks the answer's audio depends on, found in one pass: the
// recording's (peak_of(samples)) and that of resample_to_16k(samples, rate).
struct RecordingPeaks {
  float recording = 0.0f;
  float resampled = 0.0f;
};
RecordingPeaks recording_peaks(std::span<const float> samples, std::uint32_t rate);

// encode_base64(encode_wav_pcm16(normalize_peak(resample_to_16k(samples, rate)))),
// the same text in one more pass, given recording_peaks(samples, rate).resampled:
// the intermediate forms are never kept whole, only the answer is allocated.
// Same preconditions.
std::string encode_recording_base64_wav(std::span<const float> samples, std::uint32_t rate, float resampled_peak);

}  // namespace sevanto::native_recorder
