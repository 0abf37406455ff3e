/*
 * Decodes 16, 24 or 32-bit PCM WAV bytes to stereo float frames. decode_wav walks the chunks,
 * remembers the format and the data range, and checks them after the walk, so the two chunks may
 * come in either order. It then has read_pcm_sample convert each sample it keeps. The byte helpers
 * do no bounds checks; their callers must make sure the bytes exist.
 */
#include "sounds/wav_decoder.h"

#include <cstring>
#include <optional>
#include <string>

namespace sevanto::sounds {
namespace {

std::uint16_t u16_at(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Widened before shifting, as a top byte of 0x80 or more shifted left by 24 would not fit in an
// int.
std::uint32_t u32_at(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool tag_at(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  std::uint16_t code = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits = 0;
};

}  // namespace

Result<float> read_pcm_sample(std::span<const std::uint8_t> data, std::size_t offset, std::uint16_t bits) {
  const std::size_t width = bits / 8u;
  if (bits != 16 && bits != 24 && bits != 32) return fail("Unsupported PCM bit depth: " + std::to_string(bits) + ".");
  // Subtracting after the first test cannot wrap, whereas offset + width could.
  if (offset > data.size() || data.size() - offset < width) {
    return fail("Unexpected end of WAV data while reading " + std::to_string(bits) + "-bit sample.");
  }
  const std::uint8_t* p = data.data() + offset;
  switch (bits) {
    case 16: return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
    case 24: {
      // Sign-extend from the third byte's top bit.
      std::int32_t value = p[0] | p[1] << 8 | p[2] << 16;
      // Bytes 00 00 80 read as 8388608; less 16777216 that is -8388608, which scales to -1.0.
      if ((p[2] & 0x80) != 0) value -= 1 << 24;
      return static_cast<float>(value) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<std::int32_t>(u32_at(data, offset))) / 2147483648.0f;
  }
}

Result<DecodedSound> decode_wav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !tag_at(bytes, 0, "RIFF") || !tag_at(bytes, 8, "WAVE")) {
    return fail("Sound asset is not a RIFF/WAVE file.");
  }
  std::optional<Format> format;
  std::optional<std::span<const std::uint8_t>> samples;
  std::size_t at = 12;
  // Needs at <= bytes.size(), or the unsigned subtraction would wrap; the break at the loop's end
  // keeps this true. Up to 7 trailing bytes are ignored.
  while (bytes.size() - at >= 8) {
    const std::uint32_t size = u32_at(bytes, at + 4);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) return fail("WAV chunk extends beyond file length.");
    if (tag_at(bytes, at, "fmt ")) {
      if (size < 16) return fail("WAV fmt chunk is too short.");
      format = Format{u16_at(bytes, body), u16_at(bytes, body + 2), u32_at(bytes, body + 4),
                      u16_at(bytes, body + 12), u16_at(bytes, body + 14)};
    } else if (tag_at(bytes, at, "data")) {
      // A view into bytes, not a copy. A repeated chunk replaces the earlier one.
      samples = bytes.subspan(body, size);
    }
    // An odd-sized chunk is followed by a pad byte: a size of 5 advances by 6.
    at = body + size + (size & 1u);
    if (at > bytes.size()) break;  // the pad byte of the last chunk may be missing
  }
  if (!format) return fail("WAV file has no fmt chunk.");
  if (!samples) return fail("WAV file has no data chunk.");
  if (format->code != 1) {
    return fail("Unsupported WAV format code " + std::to_string(format->code) + ". Only PCM is supported.");
  }
  if (format->channels == 0) return fail("WAV file has zero channels.");
  if (format->bits != 16 && format->bits != 24 && format->bits != 32) {
    return fail("Unsupported WAV bit depth: " + std::to_string(format->bits) + ".");
  }
  if (format->block_align == 0) return fail("WAV block alignment is zero.");

  DecodedSound sound;
  sound.sample_rate = format->sample_rate;
  // A cut-off last frame is dropped: 100 bytes at 6 per frame give 16 frames.
  const std::size_t frames = samples->size() / format->block_align;
  sound.frames.reserve(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t start = i * format->block_align;
    Result<float> left = read_pcm_sample(*samples, start, format->bits);
    if (!left) return left.failure();
    float right = *left;
    // Mono goes to both sides. Channels after the second are skipped, because start steps by
    // block_align.
    if (format->channels >= 2) {
      Result<float> second = read_pcm_sample(*samples, start + format->bits / 8u, format->bits);
      if (!second) return second.failure();
      right = *second;
    }
    sound.frames.push_back({*left, right});
  }
  return sound;
}

}  // namespace sevanto::sounds
