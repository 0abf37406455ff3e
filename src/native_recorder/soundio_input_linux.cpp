// AudioInputHost over libsoundio's PulseAudio backend (PipeWire serves the
// same protocol). Every libsoundio call happens on the thread that owns the
// host, the recorder worker; libsoundio's own PulseAudio thread runs the read
// and error callbacks and signals pending device events through `wake`.
#include <soundio/soundio.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "native_recorder/audio_input.h"

namespace sevanto::recorder {
namespace {

// Pulse's default capture latency is about 2 s; ask for buffers of about
// 20 ms so level events follow the voice and stop ends promptly.
constexpr double kCaptureLatencySeconds = 0.02;
constexpr const char* kDeviceGoneText = "the input device is no longer available";

std::optional<SampleFormat> from_soundio(SoundIoFormat format) {
  switch (format) {
    case SoundIoFormatS8: return SampleFormat::kI8;
    case SoundIoFormatU8: return SampleFormat::kU8;
    case SoundIoFormatS16NE: return SampleFormat::kI16;
    case SoundIoFormatU16NE: return SampleFormat::kU16;
    case SoundIoFormatS24NE: return SampleFormat::kI24;
    case SoundIoFormatU24NE: return SampleFormat::kU24;
    case SoundIoFormatS32NE: return SampleFormat::kI32;
    case SoundIoFormatU32NE: return SampleFormat::kU32;
    case SoundIoFormatFloat32NE: return SampleFormat::kF32;
    case SoundIoFormatFloat64NE: return SampleFormat::kF64;
    default: return std::nullopt;  // foreign byte order or invalid
  }
}

SoundIoFormat to_soundio(SampleFormat format) {
  switch (format) {
    case SampleFormat::kI16: return SoundIoFormatS16NE;
    case SampleFormat::kU16: return SoundIoFormatU16NE;
    case SampleFormat::kF32: return SoundIoFormatFloat32NE;
    default: return SoundIoFormatInvalid;  // the recorder builds no other stream
  }
}

// PulseAudio names the loop-back source of every output "<sink>.monitor"; the
// description ("Monitor of ...") is translated, the name is not.
bool is_monitor_id(const std::string& id) {
  constexpr std::string_view kSuffix = ".monitor";
  return id.size() >= kSuffix.size() && id.compare(id.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

AudioDevice describe(const SoundIoDevice& device) {
  AudioDevice out;
  out.id = device.id != nullptr ? device.id : "";
  if (device.name != nullptr) out.name = device.name;
  out.supports_input = device.aim == SoundIoDeviceAimInput;
  out.is_monitor = out.supports_input && is_monitor_id(out.id);
  return out;
}

struct DeviceRef {
  SoundIoDevice* device = nullptr;
  DeviceRef() = default;
  explicit DeviceRef(SoundIoDevice* d) : device(d) {}
  DeviceRef(DeviceRef&& other) noexcept : device(std::exchange(other.device, nullptr)) {}
  DeviceRef& operator=(DeviceRef&& other) noexcept {
    std::swap(device, other.device);
    return *this;
  }
  ~DeviceRef() {
    if (device != nullptr) soundio_device_unref(device);
  }
};

class SoundioInputHost;

class SoundioInputStream final : public InputStream {
 public:
  SoundioInputStream(SoundioInputHost& host, DeviceRef device, SoundIoInStream* stream, SampleFormat format,
                     InputCallbacks callbacks)
      : host_(host), device_(std::move(device)), stream_(stream), format_(format), callbacks_(std::move(callbacks)) {
    stream_->userdata = this;
    stream_->read_callback = &SoundioInputStream::on_read;
    stream_->error_callback = &SoundioInputStream::on_stream_error;
  }
  ~SoundioInputStream() override;

  Result<void> play() override {
    if (int err = soundio_instream_start(stream_); err != 0) return fail(soundio_strerror(err));
    return {};
  }

  std::string device_id() const { return device_.device->id; }

  // The device went away: stop delivering and tell the recorder, once.
  // Pausing locks the backend's loop, so only the owning thread may ask for
  // it, never a callback running on that loop.
  void report_gone(const char* text, bool pause) {
    if (gone_.exchange(true)) return;
    if (pause) soundio_instream_pause(stream_, true);
    callbacks_.on_error(StreamError{true, text});
  }

 private:
  static void on_read(SoundIoInStream* stream, int /*frame_count_min*/, int frame_count_max) {
    auto* self = static_cast<SoundioInputStream*>(stream->userdata);
    const auto channels = static_cast<std::size_t>(stream->layout.channel_count);
    int left = frame_count_max;
    while (left > 0) {
      SoundIoChannelArea* areas = nullptr;
      int frames = left;
      if (int err = soundio_instream_begin_read(stream, &areas, &frames); err != 0) {
        self->callbacks_.on_error(StreamError{false, soundio_strerror(err)});
        return;
      }
      if (frames == 0) break;
      // A null area is a hole the server dropped; the PulseAudio backend
      // hands out interleaved frames, so the first area is the buffer.
      if (areas != nullptr && !self->gone_.load()) {
        self->callbacks_.on_data(
            InputBuffer{self->format_, areas[0].ptr, static_cast<std::size_t>(frames) * channels});
      }
      soundio_instream_end_read(stream);
      left -= frames;
    }
  }

  static void on_stream_error(SoundIoInStream* stream, int err) {
    auto* self = static_cast<SoundioInputStream*>(stream->userdata);
    // The PulseAudio backend's only stream error: the stream failed for good
    // (its source vanished with nowhere to move, or the server went away).
    if (err == SoundIoErrorStreaming) {
      self->report_gone(soundio_strerror(err), false);
    } else {
      self->callbacks_.on_error(StreamError{false, soundio_strerror(err)});
    }
  }

  SoundioInputHost& host_;
  DeviceRef device_;
  SoundIoInStream* stream_;
  SampleFormat format_;
  InputCallbacks callbacks_;
  std::atomic<bool> gone_{false};
};

class SoundioInputHost final : public AudioInputHost {
 public:
  explicit SoundioInputHost(std::function<void()> wake) : wake_(std::move(wake)) {}
  ~SoundioInputHost() override {
    if (soundio_ != nullptr) soundio_destroy(soundio_);
  }

  Result<std::vector<AudioDevice>> devices() override {
    if (Result<void> ready = connect(); !ready) return fail(ready.error());
    std::vector<AudioDevice> out;
    for (int i = 0; i < soundio_input_device_count(soundio_); ++i) out.push_back(describe_at(i, true));
    for (int i = 0; i < soundio_output_device_count(soundio_); ++i) out.push_back(describe_at(i, false));
    return out;
  }

  std::optional<AudioDevice> default_input_device() override {
    if (!connect()) return std::nullopt;
    const int index = soundio_default_input_device_index(soundio_);
    if (index < 0) return std::nullopt;
    return describe_at(index, true);
  }

  Result<InputConfig> default_input_config(const AudioDevice& device) override {
    if (Result<void> ready = connect(); !ready) return fail(ready.error());
    DeviceRef found = find_input(device.id);
    if (found.device == nullptr) return fail("the device has no audio input");
    const SoundIoDevice& d = *found.device;
    if (d.probe_error != 0) return fail(soundio_strerror(d.probe_error));
    std::optional<SampleFormat> format = from_soundio(d.current_format);
    if (!format) return fail(std::string("unknown sample format ") + soundio_format_string(d.current_format));
    return InputConfig{
        .channels = static_cast<std::uint16_t>(std::max(0, d.current_layout.channel_count)),
        .sample_rate = static_cast<std::uint32_t>(std::max(0, d.sample_rate_current)),
        .format = *format,
    };
  }

  Result<std::unique_ptr<InputStream>> build_input_stream(const AudioDevice& device, const InputConfig& config,
                                                           InputCallbacks callbacks) override {
    if (Result<void> ready = connect(); !ready) return fail(ready.error());
    DeviceRef found = find_input(device.id);
    if (found.device == nullptr) return fail("the device has no audio input");
    SoundIoInStream* stream = soundio_instream_create(found.device);
    if (stream == nullptr) return fail(soundio_strerror(SoundIoErrorNoMem));
    stream->format = to_soundio(config.format);
    stream->sample_rate = static_cast<int>(config.sample_rate);
    const int channels = std::max<int>(1, config.channels);
    if (found.device->current_layout.channel_count == channels) {
      stream->layout = found.device->current_layout;
    } else if (const SoundIoChannelLayout* layout = soundio_channel_layout_get_default(channels)) {
      stream->layout = *layout;
    }
    stream->software_latency = kCaptureLatencySeconds;
    stream->name = "Dictation";
    auto made = std::make_unique<SoundioInputStream>(*this, std::move(found), stream, config.format,
                                                     std::move(callbacks));
    if (int err = soundio_instream_open(stream); err != 0) return fail(soundio_strerror(err));
    streams_.push_back(made.get());
    return std::unique_ptr<InputStream>(std::move(made));
  }

  void process_events() override {
    if (soundio_ == nullptr || !connected_ || !flush()) return;
    // PulseAudio moves a stream whose source disappears to another one
    // instead of failing it; a recording must not carry on from a different
    // microphone, so a device that is no longer listed counts as lost.
    for (SoundioInputStream* stream : streams_) {
      DeviceRef still_there = find_input(stream->device_id());
      if (still_there.device == nullptr) stream->report_gone(kDeviceGoneText, true);
    }
  }

  void forget(SoundioInputStream* stream) { std::erase(streams_, stream); }

 private:
  // Connects on first use, and again after the server was lost once no
  // stream of the old connection is left.
  Result<void> connect() {
    if (connected_ && flush()) return {};
    if (!streams_.empty()) return fail(soundio_strerror(SoundIoErrorBackendDisconnected));
    if (soundio_ != nullptr) soundio_destroy(soundio_);
    soundio_ = soundio_create();
    if (soundio_ == nullptr) return fail(soundio_strerror(SoundIoErrorNoMem));
    soundio_->userdata = this;
    soundio_->app_name = "Sevanto";
    soundio_->on_events_signal = [](SoundIo* s) { static_cast<SoundioInputHost*>(s->userdata)->wake_(); };
    soundio_->on_backend_disconnect = [](SoundIo* s, int) {
      static_cast<SoundioInputHost*>(s->userdata)->connected_ = false;
    };
    soundio_->on_devices_change = [](SoundIo*) {};
    soundio_->emit_rtprio_warning = [] {};
    if (int err = soundio_connect_backend(soundio_, SoundIoBackendPulseAudio); err != 0) {
      soundio_destroy(soundio_);
      soundio_ = nullptr;
      return fail(soundio_strerror(err));
    }
    connected_ = true;
    soundio_flush_events(soundio_);  // waits for the first device list
    return {};
  }

  // Takes in the latest device list; answers false, and reports every open
  // stream lost, when that showed the server gone.
  bool flush() {
    soundio_flush_events(soundio_);  // calls on_backend_disconnect when the server is gone
    if (connected_) return true;
    for (SoundioInputStream* stream : streams_) {
      stream->report_gone(soundio_strerror(SoundIoErrorBackendDisconnected), false);
    }
    return false;
  }

  AudioDevice describe_at(int index, bool input) {
    DeviceRef device(input ? soundio_get_input_device(soundio_, index) : soundio_get_output_device(soundio_, index));
    return describe(*device.device);
  }

  DeviceRef find_input(const std::string& id) {
    for (int i = 0; i < soundio_input_device_count(soundio_); ++i) {
      DeviceRef device(soundio_get_input_device(soundio_, i));
      if (device.device->id != nullptr && id == device.device->id) return device;
    }
    return {};
  }

  std::function<void()> wake_;
  SoundIo* soundio_ = nullptr;
  bool connected_ = false;
  std::vector<SoundioInputStream*> streams_;  // open streams, for device-loss checks
};

SoundioInputStream::~SoundioInputStream() {
  soundio_instream_destroy(stream_);  // no callback runs after this returns
  host_.forget(this);
}

}  // namespace

std::unique_ptr<AudioInputHost> make_system_audio_input(std::function<void()> wake) {
  return std::make_unique<SoundioInputHost>(std::move(wake));
}

}  // namespace sevanto::recorder
