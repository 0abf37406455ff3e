/*
 * Turns a decoded cue into samples in the device's own rate, channel count and number format.
 * resample_frames and limit_frames prepare the frames, which CueRenderer then owns. Its three
 * render overloads differ in sample type, converter and silence value, and share fill, which
 * carries position_ from one call to the next.
 */
#include "sounds/cue_renderer.h"

#include <algorithm>
#include <cmath>

namespace sevanto::sounds {
namespace {

constexpr float kLimit = 0.95f;

std::int16_t to_i16(float value) {
  return static_cast<std::int16_t>(std::clamp(value * 32768.0f, -32768.0f, 32767.0f));  // truncates
}

// Flipping the top bit adds 32768: -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535.
std::uint16_t to_u16(float value) { return static_cast<std::uint16_t>(to_i16(value) ^ 0x8000); }

}  // namespace

std::vector<StereoFrame> resample_frames(std::span<const StereoFrame> frames, std::uint32_t from_rate,
                                         std::uint32_t to_rate) {
  const std::size_t n = frames.size();
  if (n == 0 || from_rate == 0) return {};
  const double from = from_rate;
  const double to = to_rate;
  const auto m = static_cast<std::size_t>(std::ceil(static_cast<double>(n) * to / from));
  std::vector<StereoFrame> out(m);
  for (std::size_t i = 0; i < m; ++i) {
    // Doubling the rate of two frames gives positions 0, 0.5, 1 and 1.5: the first, the midpoint,
    // the second, and the second again, as it has no successor.
    const double p = static_cast<double>(i) * from / to;
    const auto k = static_cast<std::size_t>(std::floor(p));
    const StereoFrame a = k < n ? frames[k] : frames[n - 1];
    const StereoFrame b = k + 1 < n ? frames[k + 1] : a;
    const auto f = static_cast<float>(p - static_cast<double>(k));
    out[i] = {a.left + (b.left - a.left) * f, a.right + (b.right - a.right) * f};
  }
  return out;
}

void limit_frames(std::vector<StereoFrame>& frames) {
  for (StereoFrame& frame : frames) {
    frame.left = std::clamp(frame.left, -kLimit, kLimit);
    frame.right = std::clamp(frame.right, -kLimit, kLimit);
  }
}

std::uint64_t hold_time_ms(std::size_t frames, std::uint32_t rate) {
  return static_cast<std::uint64_t>(frames) * 1000 / rate + 120;
}

// With 0 channels, fill's inner loop would never advance and its outer loop never end.
CueRenderer::CueRenderer(std::vector<StereoFrame> frames, std::uint16_t channels)
    : frames_(std::move(frames)), channels_(std::max<std::size_t>(1, channels)) {}

template <class T, class Convert>
void CueRenderer::fill(std::span<T> out, Convert convert, T silence) {
  std::size_t i = 0;
  while (i < out.size()) {
    const bool playing = position_ < frames_.size();
    const StereoFrame frame = playing ? frames_[position_] : StereoFrame{};
    // Counts silent frames too and stops at the maximum, since wrapping to 0 would replay the cue.
    // It moves before the samples are written, so a frame cut by the buffer's end is not resumed.
    if (position_ != std::numeric_limits<std::size_t>::max()) ++position_;
    for (std::size_t channel = 0; channel < channels_ && i < out.size(); ++channel, ++i) {
      if (!playing) {
        out[i] = silence;
      } else if (channels_ == 1) {
        out[i] = convert((frame.left + frame.right) * 0.5f);
      } else if (channel < 2) {
        out[i] = convert(channel == 0 ? frame.left : frame.right);
      } else {
        out[i] = silence;
      }
    }
  }
}

void CueRenderer::render(std::span<float> out) {
  fill<float>(out, [](float v) { return v; }, 0.0f);
}

void CueRenderer::render(std::span<std::int16_t> out) { fill<std::int16_t>(out, to_i16, 0); }

void CueRenderer::render(std::span<std::uint16_t> out) { fill<std::uint16_t>(out, to_u16, 0x8000); }

}  // namespace sevanto::sounds
