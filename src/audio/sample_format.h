// How the samples of an audio stream are laid out: the sample format, its
// short name, and a stream's channel count and rate. Shared by capture (the
// recorder) and playback (the sound cues). Plain values; thread-safe.
#pragma once

#include <cstdint>
#include <string_view>

namespace sevanto::audio {

// Interleaved sample formats in the machine's byte order. The 24-bit formats
// are libsoundio's: 24 significant bits in a 32-bit word.
enum class SampleFormat { kI8, kI16, kI24, kI32, kI64, kU8, kU16, kU24, kU32, kU64, kF32, kF64 };

// The short name that error texts show: "I8", "I16", "I24", ... "F64".
std::string_view sample_format_name(SampleFormat format);

// A stream as the device offers it by default, or as it is to be opened.
struct StreamConfig {
  std::uint16_t channels = 0;     // may be 0 on odd devices
  std::uint32_t sample_rate = 0;  // Hz; may be 0 on odd devices
  SampleFormat format = SampleFormat::kF32;
};

}  // namespace sevanto::audio
