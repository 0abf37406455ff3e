// The cue player's narrow view of the system's audio library: the default
// output device, its default configuration, and playback streams. The real
// implementation (libsoundio over PulseAudio) is make_system_audio_output();
// tests put their own in its place.
//
// Thread-safety: a host and what it hands out are used by the one cue thread
// that created them, except the stream callbacks (the library's render
// thread, or the thread that noticed the device's loss).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::sounds {

// Output sample formats by their short names: "I8", "I16", ... "F64". Cues
// play on kF32, kI16 and kU16 devices.
enum class SampleFormat { kI8, kI16, kI32, kI64, kU8, kU16, kU32, kU64, kF32, kF64 };

std::string_view sample_format_name(SampleFormat format);

struct OutputConfig {
  std::uint16_t channels = 0;     // may be 0 on odd devices
  std::uint32_t sample_rate = 0;  // Hz; may be 0 on odd devices
  SampleFormat format = SampleFormat::kF32;
};

struct OutputDevice {
  std::string id;
};

// A writable buffer of interleaved samples of the stream's format.
struct OutputBuffer {
  void* data = nullptr;
  std::size_t sample_count = 0;  // values, not frames; may end inside a frame
};

struct OutputCallbacks {
  // Fills the buffer; on the render thread. Must not block or allocate.
  std::function<void(const OutputBuffer&)> on_render;
  // Rendering failed or the device went away; the library's text.
  std::function<void(const std::string&)> on_error;
};

// A playback stream. Destroying it stops playback and releases the device.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  virtual Result<void> play() = 0;  // fails with the library's text
};

class AudioOutputHost {
 public:
  virtual ~AudioOutputHost() = default;
  // The system's default output device; nullopt when there is none (also
  // when the sound server cannot be reached).
  virtual std::optional<OutputDevice> default_output_device() = 0;
  // Fails with the library's text.
  virtual Result<OutputConfig> default_output_config(const OutputDevice& device) = 0;
  // A stream at `config` (the device's own rate and channels) with the
  // device's default buffer size, not started; or the library's text.
  virtual Result<std::unique_ptr<OutputStream>> build_output_stream(const OutputDevice& device,
                                                                     const OutputConfig& config,
                                                                     OutputCallbacks callbacks) = 0;
};

// The system's audio output. Cheap enough to make one per cue.
std::unique_ptr<AudioOutputHost> make_system_audio_output();

using AudioOutputFactory = std::function<std::unique_ptr<AudioOutputHost>()>;

}  // namespace sevanto::sounds
