/*
 * Turns captured audio into what a level display needs. Interleaved buffers of three sample
 * formats are converted to float and averaged to mono, the mono signal is reduced to one peak per
 * band, and a gate limits how often levels are sent out.
 */
#include "native_recorder/capture_levels.h"

#include <algorithm>
#include <cmath>

namespace sevanto::native_recorder {
namespace {

template <class T>
std::vector<float> downmix(std::span<const T> interleaved, std::uint16_t channels) {
  // Zero channels are treated as one, which avoids dividing by zero.
  const std::size_t width = std::max<std::size_t>(1, channels);
  const std::size_t whole = interleaved.size() / width;
  // Rounds up to keep an incomplete last frame: 7 stereo samples give 3 whole frames and 4 mono
  // values.
  std::vector<float> mono((interleaved.size() + width - 1) / width);
  const T* in = interleaved.data();
  // Mono and stereo get loops the compiler can vectorise; they compute
  // exactly what the general loop does.
  if (width == 1) {
    for (std::size_t f = 0; f < whole; ++f) mono[f] = (0.0f + sample_to_float(in[f])) / 1.0f;
  } else if (width == 2) {
    for (std::size_t f = 0; f < whole; ++f) {
      mono[f] = (0.0f + sample_to_float(in[2 * f]) + sample_to_float(in[2 * f + 1])) / 2.0f;
    }
  } else {
    for (std::size_t f = 0; f < whole; ++f) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < width; ++c) sum += sample_to_float(in[f * width + c]);
      mono[f] = sum / static_cast<float>(width);
    }
  }
  if (whole < mono.size()) {  // a last, shorter frame
    float sum = 0.0f;
    for (std::size_t i = whole * width; i < interleaved.size(); ++i) sum += sample_to_float(in[i]);
    // Divides by the samples actually present, so a short frame is not made quieter; in the
    // 7-sample case the last value is the seventh sample itself.
    mono[whole] = sum / static_cast<float>(interleaved.size() - whole * width);
  }
  return mono;
}

template <class T>
std::span<const T> samples_of(const InputBuffer& buffer) {
  return {static_cast<const T*>(buffer.data), buffer.sample_count};
}

}  // namespace

float sample_to_float(float x) { return x; }
float sample_to_float(std::int16_t x) { return static_cast<float>(x) / 32767.0f; }
// Maps 0 to -1 and 65535 to 1; the midpoint 32768 lands just above 0.
float sample_to_float(std::uint16_t x) { return static_cast<float>(x) / 65535.0f * 2.0f - 1.0f; }

std::vector<float> downmix_to_mono(std::span<const float> interleaved, std::uint16_t channels) {
  return downmix(interleaved, channels);
}
std::vector<float> downmix_to_mono(std::span<const std::int16_t> interleaved, std::uint16_t channels) {
  return downmix(interleaved, channels);
}
std::vector<float> downmix_to_mono(std::span<const std::uint16_t> interleaved, std::uint16_t channels) {
  return downmix(interleaved, channels);
}

std::vector<float> downmix_to_mono(const InputBuffer& buffer, std::uint16_t channels) {
  switch (buffer.format) {
    case audio::SampleFormat::kI16: return downmix(samples_of<std::int16_t>(buffer), channels);
    case audio::SampleFormat::kU16: return downmix(samples_of<std::uint16_t>(buffer), channels);
    case audio::SampleFormat::kF32: return downmix(samples_of<float>(buffer), channels);
    default: return {};  // never built for other formats
  }
}

LevelBands level_bands(std::span<const float> buffer, std::size_t chunk) {
  LevelBands bands{};
  for (std::size_t band = 0; band < kLevelBandCount; ++band) {
    const std::size_t start = band * chunk;
    // The last band runs to the end of the buffer and takes the remainder the division left over.
    // Bands that start past the end stay 0.
    const std::size_t end = band + 1 == kLevelBandCount ? buffer.size() : std::min((band + 1) * chunk, buffer.size());
    if (start >= buffer.size() || start >= end) continue;
    float peak = 0.0f;
    for (std::size_t i = start; i < end; ++i) {
      const float magnitude = std::fabs(buffer[i]);
      if (magnitude > peak) peak = magnitude;  // false for NaN, so NaN is skipped
    }
    // The exponent lifts quiet sounds: a peak of 0.1 shows as about 0.25, while 0 and 1 stay put.
    bands[band] = std::pow(std::clamp(peak, 0.0f, 1.0f), 0.6f);
  }
  return bands;
}

LevelBands level_bands(std::span<const float> buffer) {
  // At least one sample per band, so a buffer shorter than the band count fills the first bands
  // only.
  return level_bands(buffer, std::max<std::size_t>(1, buffer.size() / kLevelBandCount));
}

// Test and update share one lock, so two threads cannot both pass for the same interval. A refused
// call leaves the time alone and does not delay the next emission.
bool LevelGate::should_emit(Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (now - last_emission_ < kInterval) return false;
  last_emission_ = now;
  return true;
}

}  // namespace sevanto::native_recorder
