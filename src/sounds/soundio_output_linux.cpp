// AudioOutputHost over libsoundio's PulseAudio backend. One host per cue
// thread: it connects to the sound server when made and disconnects when
// destroyed, so no output device is held while no cue plays.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "audio/soundio_linux.h"
#include "sounds/audio_output.h"

namespace sevanto::sounds {
namespace {

using audio::libsoundio;
using audio::SampleFormat;
using audio::SoundioDeviceRef;

constexpr const char* kDeviceGoneText = "the output device is no longer available";

// The cue player names a 24-bit device by the 32-bit words its samples
// travel in (libsoundio's 24-bit formats), so it is refused as I32 or U32.
SampleFormat as_output_format(SampleFormat format) {
  if (format == SampleFormat::kI24) return SampleFormat::kI32;
  if (format == SampleFormat::kU24) return SampleFormat::kU32;
  return format;
}

std::size_t bytes_per_sample(SampleFormat format) { return format == SampleFormat::kF32 ? 4 : 2; }

class SoundioOutputStream final : public OutputStream {
 public:
  SoundioOutputStream(SoundioDeviceRef device, SoundIoOutStream* stream, SampleFormat format,
                      OutputCallbacks callbacks)
      : device_(std::move(device)), stream_(stream), format_(format), callbacks_(std::move(callbacks)) {
    stream_->userdata = this;
    stream_->write_callback = &SoundioOutputStream::on_write;
    stream_->error_callback = &SoundioOutputStream::on_stream_error;
    stream_->underflow_callback = [](SoundIoOutStream*) {};
  }
  ~SoundioOutputStream() override { libsoundio().soundio_outstream_destroy(stream_); }  // before device_ goes

  Result<void> play() override {
    if (int err = libsoundio().soundio_outstream_start(stream_); err != 0) {
      return fail(libsoundio().soundio_strerror(err));
    }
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
      if (int err = libsoundio().soundio_outstream_begin_write(stream, &areas, &frames); err != 0) {
        self->callbacks_.on_error(libsoundio().soundio_strerror(err));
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
      if (int err = libsoundio().soundio_outstream_end_write(stream); err != 0) {
        self->callbacks_.on_error(libsoundio().soundio_strerror(err));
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
    static_cast<SoundioOutputStream*>(stream->userdata)->callbacks_.on_error(libsoundio().soundio_strerror(err));
  }

  SoundioDeviceRef device_;
  SoundIoOutStream* stream_;
  SampleFormat format_;
  OutputCallbacks callbacks_;
};

class SoundioOutputHost final : public AudioOutputHost {
 public:
  SoundioOutputHost() {
    // Without a server the host has no device; the cue says so.
    if (Result<audio::SoundioContext> connected = audio::connect_pulseaudio()) soundio_ = std::move(*connected);
  }
  SoundioOutputHost(const SoundioOutputHost&) = delete;
  SoundioOutputHost& operator=(const SoundioOutputHost&) = delete;

  std::optional<OutputDevice> default_output_device() override {
    if (!soundio_) return std::nullopt;
    SoundioDeviceRef device = audio::default_device(*soundio_, SoundIoDeviceAimOutput);
    if (!device) return std::nullopt;
    return OutputDevice{device->id != nullptr ? device->id : ""};
  }

  Result<OutputConfig> default_output_config(const OutputDevice& device) override {
    SoundioDeviceRef found = find(device.id);
    if (!found) return fail(kDeviceGoneText);
    Result<OutputConfig> config = audio::current_config(*found);
    if (config) config->format = as_output_format(config->format);
    return config;
  }

  Result<std::unique_ptr<OutputStream>> new_output_stream(const OutputDevice& device, const OutputConfig& config,
                                                           std::size_t buffer_frames,
                                                           OutputCallbacks callbacks) override {
    SoundioDeviceRef found = find(device.id);
    if (!found) return fail(kDeviceGoneText);
    SoundIoOutStream* stream = libsoundio().soundio_outstream_create(found.get());
    if (stream == nullptr) return fail(libsoundio().soundio_strerror(SoundIoErrorNoMem));
    stream->format = audio::to_soundio(config.format);
    stream->sample_rate = static_cast<int>(config.sample_rate);
    if (const SoundIoChannelLayout* layout = audio::layout_for(*found, std::max<int>(1, config.channels))) {
      stream->layout = *layout;
    }
    // The server asks for the whole buffer before the stream is uncorked, so
    // the sound is with it before playback begins. It still starts at once:
    // the stream does not wait for its buffer to fill (no prebuffering).
    if (config.sample_rate > 0) {
      stream->software_latency = static_cast<double>(buffer_frames) / static_cast<double>(config.sample_rate);
    }
    stream->name = "Sound cue";
    auto made = std::make_unique<SoundioOutputStream>(std::move(found), stream, config.format, std::move(callbacks));
    if (int err = libsoundio().soundio_outstream_open(stream); err != 0) {
      return fail(libsoundio().soundio_strerror(err));
    }
    if (stream->layout_error != 0) return fail(libsoundio().soundio_strerror(stream->layout_error));
    return std::unique_ptr<OutputStream>(std::move(made));
  }

 private:
  SoundioDeviceRef find(const std::string& id) {
    if (!soundio_) return nullptr;
    return audio::find_device(*soundio_, SoundIoDeviceAimOutput, id);
  }

  audio::SoundioContext soundio_;  // empty when the server could not be reached
};

}  // namespace

std::unique_ptr<AudioOutputHost> new_system_audio_output() { return std::make_unique<SoundioOutputHost>(); }

}  // namespace sevanto::sounds
