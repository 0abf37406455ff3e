// AudioOutputHost over libsoundio's PulseAudio backend. One host per cue
// thread: it connects to the sound server when made and disconnects when
// destroyed, so no output device is held while no cue plays.
#include <soundio/soundio.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "sounds/audio_output.h"

namespace sevanto::sounds {
namespace {

// Pulse's default playback buffer is about 2 s; a short one keeps the cue's
// start close to the request and well inside its 120 ms of extra hold time.
constexpr double kPlaybackLatencySeconds = 0.04;

std::optional<SampleFormat> from_soundio(SoundIoFormat format) {
  switch (format) {
    case SoundIoFormatS8: return SampleFormat::kI8;
    case SoundIoFormatU8: return SampleFormat::kU8;
    case SoundIoFormatS16NE: return SampleFormat::kI16;
    case SoundIoFormatU16NE: return SampleFormat::kU16;
    // 24-bit samples travel in 32-bit words.
    case SoundIoFormatS24NE:
    case SoundIoFormatS32NE: return SampleFormat::kI32;
    case SoundIoFormatU24NE:
    case SoundIoFormatU32NE: return SampleFormat::kU32;
    case SoundIoFormatFloat32NE: return SampleFormat::kF32;
    case SoundIoFormatFloat64NE: return SampleFormat::kF64;
    default: return std::nullopt;
  }
}

SoundIoFormat to_soundio(SampleFormat format) {
  switch (format) {
    case SampleFormat::kI16: return SoundIoFormatS16NE;
    case SampleFormat::kU16: return SoundIoFormatU16NE;
    default: return SoundIoFormatFloat32NE;  // cues play on F32, I16 or U16 only
  }
}

std::size_t bytes_per_sample(SampleFormat format) { return format == SampleFormat::kF32 ? 4 : 2; }

class SoundioOutputStream final : public OutputStream {
 public:
  SoundioOutputStream(SoundIoDevice* device, SoundIoOutStream* stream, SampleFormat format, OutputCallbacks callbacks)
      : device_(device), stream_(stream), format_(format), callbacks_(std::move(callbacks)) {
    stream_->userdata = this;
    stream_->write_callback = &SoundioOutputStream::on_write;
    stream_->error_callback = &SoundioOutputStream::on_stream_error;
    stream_->underflow_callback = [](SoundIoOutStream*) {};
  }
  ~SoundioOutputStream() override {
    soundio_outstream_destroy(stream_);
    soundio_device_unref(device_);
  }

  Result<void> play() override {
    if (int err = soundio_outstream_start(stream_); err != 0) return fail(soundio_strerror(err));
    return {};
  }

 private:
  static void on_write(SoundIoOutStream* stream, int /*frame_count_min*/, int frame_count_max) {
    auto* self = static_cast<SoundioOutputStream*>(stream->userdata);
    const auto channels = static_cast<std::size_t>(stream->layout.channel_count);
    const std::size_t width = bytes_per_sample(self->format_);
    int left = frame_count_max;
    while (left > 0) {
      SoundIoChannelArea* areas = nullptr;
      int frames = left;
      if (int err = soundio_outstream_begin_write(stream, &areas, &frames); err != 0) {
        self->callbacks_.on_error(soundio_strerror(err));
        return;
      }
      if (frames == 0) break;
      const bool interleaved = channels == 1 || (areas[0].step == static_cast<int>(channels * width) &&
                                                  areas[1].ptr == areas[0].ptr + width);
      if (interleaved) {
        self->callbacks_.on_render(OutputBuffer{areas[0].ptr, static_cast<std::size_t>(frames) * channels});
      } else {
        self->render_scattered(areas, static_cast<std::size_t>(frames), channels, width);
      }
      if (int err = soundio_outstream_end_write(stream); err != 0) {
        self->callbacks_.on_error(soundio_strerror(err));
        return;
      }
      left -= frames;
    }
  }

  // For a backend with separate channel areas: one frame at a time through
  // a small buffer on the stack.
  void render_scattered(SoundIoChannelArea* areas, std::size_t frames, std::size_t channels, std::size_t width) {
    std::array<std::uint8_t, SOUNDIO_MAX_CHANNELS * 4> frame{};
    for (std::size_t i = 0; i < frames; ++i) {
      callbacks_.on_render(OutputBuffer{frame.data(), channels});
      for (std::size_t c = 0; c < channels; ++c) {
        std::memcpy(areas[c].ptr + static_cast<std::ptrdiff_t>(i) * areas[c].step, frame.data() + c * width, width);
      }
    }
  }

  static void on_stream_error(SoundIoOutStream* stream, int err) {
    static_cast<SoundioOutputStream*>(stream->userdata)->callbacks_.on_error(soundio_strerror(err));
  }

  SoundIoDevice* device_;
  SoundIoOutStream* stream_;
  SampleFormat format_;
  OutputCallbacks callbacks_;
};

class SoundioOutputHost final : public AudioOutputHost {
 public:
  SoundioOutputHost() {
    soundio_ = soundio_create();
    if (soundio_ == nullptr) return;
    soundio_->app_name = "Sevanto";
    soundio_->on_backend_disconnect = [](SoundIo*, int) {};  // the default handler aborts
    soundio_->emit_rtprio_warning = [] {};
    if (soundio_connect_backend(soundio_, SoundIoBackendPulseAudio) != 0) {
      soundio_destroy(soundio_);
      soundio_ = nullptr;
      return;
    }
    soundio_flush_events(soundio_);  // waits for the device list
  }
  ~SoundioOutputHost() override {
    if (soundio_ != nullptr) soundio_destroy(soundio_);
  }
  SoundioOutputHost(const SoundioOutputHost&) = delete;
  SoundioOutputHost& operator=(const SoundioOutputHost&) = delete;

  std::optional<OutputDevice> default_output_device() override {
    if (soundio_ == nullptr) return std::nullopt;
    const int index = soundio_default_output_device_index(soundio_);
    if (index < 0) return std::nullopt;
    SoundIoDevice* device = soundio_get_output_device(soundio_, index);
    OutputDevice out{device->id != nullptr ? device->id : ""};
    soundio_device_unref(device);
    return out;
  }

  Result<OutputConfig> default_output_config(const OutputDevice& device) override {
    SoundIoDevice* found = find(device.id);
    if (found == nullptr) return fail("the output device is no longer available");
    OutputConfig config;
    const int probe_error = found->probe_error;
    const std::optional<SampleFormat> format = from_soundio(found->current_format);
    const char* format_text = soundio_format_string(found->current_format);
    config.channels = static_cast<std::uint16_t>(std::max(0, found->current_layout.channel_count));
    config.sample_rate = static_cast<std::uint32_t>(std::max(0, found->sample_rate_current));
    soundio_device_unref(found);
    if (probe_error != 0) return fail(soundio_strerror(probe_error));
    if (!format) return fail(std::string("unknown sample format ") + format_text);
    config.format = *format;
    return config;
  }

  Result<std::unique_ptr<OutputStream>> build_output_stream(const OutputDevice& device, const OutputConfig& config,
                                                             OutputCallbacks callbacks) override {
    SoundIoDevice* found = find(device.id);
    if (found == nullptr) return fail("the output device is no longer available");
    SoundIoOutStream* stream = soundio_outstream_create(found);
    if (stream == nullptr) {
      soundio_device_unref(found);
      return fail(soundio_strerror(SoundIoErrorNoMem));
    }
    stream->format = to_soundio(config.format);
    stream->sample_rate = static_cast<int>(config.sample_rate);
    const int channels = std::max<int>(1, config.channels);
    if (found->current_layout.channel_count == channels) {
      stream->layout = found->current_layout;
    } else if (const SoundIoChannelLayout* layout = soundio_channel_layout_get_default(channels)) {
      stream->layout = *layout;
    }
    stream->software_latency = kPlaybackLatencySeconds;
    stream->name = "Sound cue";
    auto made = std::make_unique<SoundioOutputStream>(found, stream, config.format, std::move(callbacks));
    if (int err = soundio_outstream_open(stream); err != 0) return fail(soundio_strerror(err));
    if (stream->layout_error != 0) return fail(soundio_strerror(stream->layout_error));
    return std::unique_ptr<OutputStream>(std::move(made));
  }

 private:
  // A referenced device, or nullptr.
  SoundIoDevice* find(const std::string& id) {
    if (soundio_ == nullptr) return nullptr;
    for (int i = 0; i < soundio_output_device_count(soundio_); ++i) {
      SoundIoDevice* device = soundio_get_output_device(soundio_, i);
      if (device->id != nullptr && id == device->id) return device;
      soundio_device_unref(device);
    }
    return nullptr;
  }

  SoundIo* soundio_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutputHost> make_system_audio_output() { return std::make_unique<SoundioOutputHost>(); }

}  // namespace sevanto::sounds
