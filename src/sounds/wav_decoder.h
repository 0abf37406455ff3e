// Reads the cue files: RIFF/WAVE, integer PCM of 16, 24 or 32 bits, any
// number of channels (the first two are kept; one channel plays on both
// sides). Pure functions; the texts are the user's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"

namespace sevanto::sounds {

struct StereoFrame {
  float left = 0.0f;
  float right = 0.0f;
};

struct DecodedSound {
  std::vector<StereoFrame> frames;  // nominally -1..1
  std::uint32_t sample_rate = 0;    // Hz, as the file says
};

// Walks the chunks ("fmt " and "data"; others skipped, a later one of the
// same id wins, odd sizes padded) and decodes the frames.
Result<DecodedSound> decode_wav(std::span<const std::uint8_t> bytes);

// One little-endian signed integer sample at `offset` of 16, 24 or 32 bits,
// scaled by 2^(bits-1).
Result<float> read_pcm_sample(std::span<const std::uint8_t> data, std::size_t offset, std::uint16_t bits);

}  // namespace sevanto::sounds
