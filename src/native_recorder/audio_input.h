// The recorder's narrow view of the system's audio library: input devices,
// their default configuration, and capture streams. The real implementation
// (libsoundio over PulseAudio) is made by new_system_audio_input(); tests
// put their own in its place.
//
// Thread-safety: an AudioInputHost and everything it hands out are used from
// one thread, the recorder worker, except the stream callbacks (which run on
// the library's audio threads) and the waker passed at creation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/sample_format.h"
#include "base/result.h"

namespace sevanto::native_recorder {

// A device's default channel count, rate and sample format. The recorder
// captures kI16, kU16 and kF32 and refuses the other formats by their short
// name.
using InputConfig = audio::StreamConfig;

// One audio device of the host, input or output, as last enumerated.
struct AudioDevice {
  std::string id;                   // stable while the device exists
  std::optional<std::string> name;  // absent when it cannot be read
  bool supports_input = false;
  // A loop-back of an output (PulseAudio's "Monitor of ..."), not a microphone.
  bool is_monitor = false;
};

// One buffer of interleaved samples, as the library delivered it. `data`
// points to `sample_count` values of `format` (frames x channels).
struct InputBuffer {
  audio::SampleFormat format = audio::SampleFormat::kF32;
  const void* data = nullptr;
  std::size_t sample_count = 0;
};

struct StreamError {
  // The device went away (unplugged, or unloaded by the sound server).
  bool device_gone = false;
  std::string text;  // the library's description
};

// A capture stream. Destroying it stops capture and releases the device; no
// callback runs once the destructor has returned.
class InputStream {
 public:
  virtual ~InputStream() = default;
  // Starts capture; the callbacks run from then on. Fails with the library's
  // text.
  virtual Result<void> play() = 0;
};

struct InputCallbacks {
  // Once per delivered buffer, on an audio thread. Must not block.
  std::function<void(const InputBuffer&)> on_data;
  // On an audio thread or on the thread that noticed the device's loss.
  std::function<void(const StreamError&)> on_error;
};

class AudioInputHost {
 public:
  virtual ~AudioInputHost() = default;

  // Every device of the host, inputs and outputs, in the system's order.
  // Fails with the library's text (e.g. no sound server).
  virtual Result<std::vector<AudioDevice>> devices() = 0;
  // The system's default input device, if any.
  virtual std::optional<AudioDevice> default_input_device() = 0;
  // The device's default input channel count, rate and format; fails for a
  // device without input, with the library's text.
  virtual Result<InputConfig> default_input_config(const AudioDevice& device) = 0;
  // A stream that has not started yet, running at `config` unchanged with
  // the library's default buffer size, or the library's text.
  virtual Result<std::unique_ptr<InputStream>> new_input_stream(const AudioDevice& device,
                                                                 const InputConfig& config,
                                                                 InputCallbacks callbacks) = 0;
  // Handles what the host has pending (device changes). Called on the worker
  // after the waker ran; may call a running stream's on_error.
  virtual void process_events() = 0;
};

// The system's audio host. `wake` is called from the library's threads when
// process_events() has work; the host connects to the sound server lazily
// and again after it was lost.
std::unique_ptr<AudioInputHost> new_system_audio_input(std::function<void()> wake);

using AudioInputFactory = std::function<std::unique_ptr<AudioInputHost>(std::function<void()> wake)>;

}  // namespace sevanto::native_recorder
