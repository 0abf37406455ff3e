// What the capture callback does with each buffer: mix it down to mono
// floats and, at most every 80 ms, measure seven level bands of it for the
// companion's level display. Pure functions and one small clock-driven gate.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "native_recorder/audio_input.h"

namespace sevanto::native_recorder {

// One sample as a float: f32 unchanged, i16 / 32767 (so -32768 gives
// -1.0000305), u16 (x / 65535) * 2 - 1.
float sample_to_float(float x);
float sample_to_float(std::int16_t x);
float sample_to_float(std::uint16_t x);

// Splits interleaved samples into frames of `channels` (the last frame is
// shorter when the length is not a multiple) and averages each frame, summing
// in order in float. `channels` 0 counts as 1. Allocates the result.
std::vector<float> downmix_to_mono(std::span<const float> interleaved, std::uint16_t channels);
std::vector<float> downmix_to_mono(std::span<const std::int16_t> interleaved, std::uint16_t channels);
std::vector<float> downmix_to_mono(std::span<const std::uint16_t> interleaved, std::uint16_t channels);

// The buffer in any of the three captured formats; kI16, kU16 and kF32 only.
std::vector<float> downmix_to_mono(const InputBuffer& buffer, std::uint16_t channels);

inline constexpr std::size_t kLevelBandCount = 7;
using LevelBands = std::array<float, kLevelBandCount>;

// Seven bands of `buffer` with `chunk` samples each (the last band takes the
// rest): the band's peak |sample| (NaN ignored, clamped to 0..1) raised to
// the power 0.6; 0 for a band past the buffer's end.
LevelBands level_bands(std::span<const float> buffer, std::size_t chunk);

// The bands of one callback's buffer: chunk = max(1, n / 7).
LevelBands level_bands(std::span<const float> buffer);

// Lets a level event through at most every 80 ms. Starts counting at
// construction, so nothing passes in the first 80 ms. Thread-safe.
class LevelGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kInterval{80'000'000};

  explicit LevelGate(Clock::time_point now = Clock::now()) : last_emission_(now) {}

  // Answers true, and restarts the interval, when 80 ms or more have passed
  // since the last time it answered true (or since construction).
  bool should_emit(Clock::time_point now = Clock::now());

 private:
  std::mutex mutex_;
  Clock::time_point last_emission_;  // guarded by mutex_
};

}  // namespace sevanto::native_recorder
