// Everything between a decoded cue and the device: conversion to the
// device's rate, limiting, the hold time, and the render state that the
// output stream's callback writes from. All the work happens before the
// stream is built; rendering only copies and converts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "sounds/wav_decoder.h"

namespace sevanto::sounds {

// Linear interpolation from `from_rate` to `to_rate` in double precision:
// ceil(n * to / from) frames; empty for no frames or a source rate of 0.
std::vector<StereoFrame> resample_frames(std::span<const StereoFrame> frames, std::uint32_t from_rate,
                                         std::uint32_t to_rate);

// Clamps every value to -0.95..0.95.
void limit_frames(std::vector<StereoFrame>& frames);

// How long a cue thread keeps its stream: the sound plus 120 ms, in whole
// milliseconds. Precondition: rate > 0.
std::uint64_t hold_time_ms(std::size_t frames, std::uint32_t rate);

// What the output stream's callback owns: the frames to play, the device's
// channel count (at least 1) and the position of the next frame. Writes the
// frames, then silence for as long as it is asked. Used by one thread; never
// allocates, locks or blocks.
class CueRenderer {
 public:
  CueRenderer(std::vector<StereoFrame> frames, std::uint16_t channels);

  // One channel: the mean of left and right. Two or more: left, right, then
  // silence in the further channels. Float as is; signed 16-bit = value x
  // 32768 limited to -32768..32767 and truncated; unsigned 16-bit = that plus
  // 32768 (silence 32768). A buffer may end inside a frame.
  void render(std::span<float> out);
  void render(std::span<std::int16_t> out);
  void render(std::span<std::uint16_t> out);

  std::size_t position() const { return position_; }

 private:
  template <class T, class Convert>
  void fill(std::span<T> out, Convert convert, T silence);

  std::vector<StereoFrame> frames_;
  std::size_t channels_;
  std::size_t position_ = 0;  // stops growing at its maximum
};

}  // namespace sevanto::sounds
