// The cue player's narrow view of the system's audio library: the default
// output device, its default configuration, and playback streams. The real
// implementation (libsoundio over PulseAudio) is new_system_audio_output();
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

#include "audio/sample_format.h"
#include "base/result.h"

namespace sevanto::sounds {

// A device's default channel count, rate and sample format. Cues play on
// kF32, kI16 and kU16 devices and refuse the others by their short name; a
// 24-bit device is reported by the 32-bit words its samples travel in (kI32,
// kU32), never as kI24 or kU24.
using OutputConfig = audio::StreamConfig;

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
  // A stream at `config` (the device's own rate and channels), not started;
  // or the library's text. Its buffer on the sound server holds
  // `buffer_frames` frames, all rendered before playback begins, so a render
  // thread that runs late afterwards loses none of them.
  virtual Result<std::unique_ptr<OutputStream>> new_output_stream(const OutputDevice& device,
                                                                   const OutputConfig& config,
                                                                   std::size_t buffer_frames,
                                                                   OutputCallbacks callbacks) = 0;
};

// The system's audio output. Cheap enough to make one per cue.
std::unique_ptr<AudioOutputHost> new_system_audio_output();

using AudioOutputFactory = std::function<std::unique_ptr<AudioOutputHost>()>;

}  // namespace sevanto::sounds
