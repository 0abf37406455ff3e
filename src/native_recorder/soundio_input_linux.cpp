// AudioInputHost over libsoundio's PulseAudio backend. Every libsoundio call
// happens on the thread that owns the host, the recorder worker; libsoundio's
// own PulseAudio thread runs the read and error callbacks and signals pending
// device events through `wake`.
#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "audio/soundio_linux.h"
#include "native_recorder/audio_input.h"

namespace sevanto::native_recorder {
namespace {

using audio::libsoundio;
using audio::SampleFormat;
using audio::SoundioDeviceRef;

// Pulse's default capture latency is about 2 s; ask for buffers of about
// 20 ms so level events follow the voice and stop ends promptly.
constexpr double kCaptureLatencySeconds = 0.02;
constexpr const char* kDeviceGoneText = "the input device is no longer available";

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

class SoundioInputHost;

class SoundioInputStream final : public InputStream {
 public:
  SoundioInputStream(SoundioInputHost& host, SoundioDeviceRef device, SoundIoInStream* stream, SampleFormat format,
                     InputCallbacks callbacks)
      : host_(host), device_(std::move(device)), stream_(stream), format_(format), callbacks_(std::move(callbacks)) {
    stream_->userdata = this;
    stream_->read_callback = &SoundioInputStream::on_read;
    stream_->error_callback = &SoundioInputStream::on_stream_error;
  }
  ~SoundioInputStream() override;

  Result<void> play() override {
    if (int err = libsoundio().soundio_instream_start(stream_); err != 0) {
      return fail(libsoundio().soundio_strerror(err));
    }
    return {};
  }

  std::string device_id() const { return device_->id; }

  // The device went away: stop delivering and tell the recorder, once.
  // Pausing locks the backend's loop, so only the owning thread may ask for
  // it, never a callback running on that loop.
  void report_gone(const char* text, bool pause) {
    if (gone_.exchange(true)) return;
    if (pause) libsoundio().soundio_instream_pause(stream_, true);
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
      if (int err = libsoundio().soundio_instream_begin_read(stream, &areas, &frames); err != 0) {
        self->callbacks_.on_error(StreamError{false, libsoundio().soundio_strerror(err)});
        return;
      }
      if (frames == 0) break;
      // A null area is a hole the server dropped; the PulseAudio backend
      // hands out interleaved frames, so the first area is the buffer.
      if (areas != nullptr && !self->gone_.load()) {
        self->callbacks_.on_data(
            InputBuffer{self->format_, areas[0].ptr, static_cast<std::size_t>(frames) * channels});
      }
      libsoundio().soundio_instream_end_read(stream);
      left -= frames;
    }
  }

  static void on_stream_error(SoundIoInStream* stream, int err) {
    auto* self = static_cast<SoundioInputStream*>(stream->userdata);
    // The PulseAudio backend's only stream error: the stream failed for good
    // (its source vanished with nowhere to move, or the server went away).
    if (err == SoundIoErrorStreaming) {
      self->report_gone(libsoundio().soundio_strerror(err), false);
    } else {
      self->callbacks_.on_error(StreamError{false, libsoundio().soundio_strerror(err)});
    }
  }

  SoundioInputHost& host_;
  SoundioDeviceRef device_;
  SoundIoInStream* stream_;
  SampleFormat format_;
  InputCallbacks callbacks_;
  std::atomic<bool> gone_{false};
};

class SoundioInputHost final : public AudioInputHost {
 public:
  explicit SoundioInputHost(std::function<void()> wake) : wake_(std::move(wake)) {}

  Result<std::vector<AudioDevice>> devices() override {
    if (Result<void> ready = connect(); !ready) return ready.failure();
    std::vector<AudioDevice> out;
    for (int i = 0; i < libsoundio().soundio_input_device_count(soundio_.get()); ++i) {
      out.push_back(describe_at(i, true));
    }
    for (int i = 0; i < libsoundio().soundio_output_device_count(soundio_.get()); ++i) {
      out.push_back(describe_at(i, false));
    }
    return out;
  }

  std::optional<AudioDevice> default_input_device() override {
    if (!connect()) return std::nullopt;
    SoundioDeviceRef device = audio::default_device(*soundio_, SoundIoDeviceAimInput);
    if (!device) return std::nullopt;
    return describe(*device);
  }

  Result<InputConfig> default_input_config(const AudioDevice& device) override {
    if (Result<void> ready = connect(); !ready) return ready.failure();
    SoundioDeviceRef found = find_input(device.id);
    if (!found) return fail("the device has no audio input");
    return audio::current_config(*found);
  }

  Result<std::unique_ptr<InputStream>> new_input_stream(const AudioDevice& device, const InputConfig& config,
                                                         InputCallbacks callbacks) override {
    if (Result<void> ready = connect(); !ready) return ready.failure();
    SoundioDeviceRef found = find_input(device.id);
    if (!found) return fail("the device has no audio input");
    SoundIoInStream* stream = libsoundio().soundio_instream_create(found.get());
    if (stream == nullptr) return fail(libsoundio().soundio_strerror(SoundIoErrorNoMem));
    stream->format = audio::to_soundio(config.format);
    stream->sample_rate = static_cast<int>(config.sample_rate);
    if (const SoundIoChannelLayout* layout = audio::layout_for(*found, std::max<int>(1, config.channels))) {
      stream->layout = *layout;
    }
    stream->software_latency = kCaptureLatencySeconds;
    stream->name = "Dictation";
    auto made = std::make_unique<SoundioInputStream>(*this, std::move(found), stream, config.format,
                                                     std::move(callbacks));
    if (int err = libsoundio().soundio_instream_open(stream); err != 0) return fail(libsoundio().soundio_strerror(err));
    streams_.push_back(made.get());
    return std::unique_ptr<InputStream>(std::move(made));
  }

  void process_events() override {
    if (!soundio_ || !connected_ || !flush()) return;
    // PulseAudio moves a stream whose source disappears to another one
    // instead of failing it; a recording must not carry on from a different
    // microphone, so a device that is no longer listed counts as lost.
    for (SoundioInputStream* stream : streams_) {
      if (!find_input(stream->device_id())) stream->report_gone(kDeviceGoneText, true);
    }
  }

  void forget(SoundioInputStream* stream) { std::erase(streams_, stream); }

 private:
  // Connects on first use, and again after the server was lost once no
  // stream of the old connection is left.
  Result<void> connect() {
    if (connected_ && flush()) return {};
    if (!streams_.empty()) return fail(libsoundio().soundio_strerror(SoundIoErrorBackendDisconnected));
    soundio_.reset();
    // Set before the first device list is taken in, which may already report
    // the server gone.
    connected_ = true;
    Result<audio::SoundioContext> made = audio::connect_pulseaudio({
        .userdata = this,
        .on_events_signal = [](SoundIo* s) { static_cast<SoundioInputHost*>(s->userdata)->wake_(); },
        .on_backend_disconnect =
            [](SoundIo* s, int) { static_cast<SoundioInputHost*>(s->userdata)->connected_ = false; },
    });
    if (!made) {
      connected_ = false;
      return made.failure();
    }
    soundio_ = std::move(*made);
    return {};
  }

  // Takes in the latest device list; answers false, and reports every open
  // stream lost, when that showed the server gone.
  bool flush() {
    libsoundio().soundio_flush_events(soundio_.get());  // calls on_backend_disconnect when the server is gone
    if (connected_) return true;
    for (SoundioInputStream* stream : streams_) {
      stream->report_gone(libsoundio().soundio_strerror(SoundIoErrorBackendDisconnected), false);
    }
    return false;
  }

  AudioDevice describe_at(int index, bool input) {
    SoundioDeviceRef device(input ? libsoundio().soundio_get_input_device(soundio_.get(), index)
                                  : libsoundio().soundio_get_output_device(soundio_.get(), index));
    return describe(*device);
  }

  SoundioDeviceRef find_input(const std::string& id) {
    return audio::find_device(*soundio_, SoundIoDeviceAimInput, id);
  }

  std::function<void()> wake_;
  // Declared after wake_: destroying it stops the thread that calls wake_.
  audio::SoundioContext soundio_;
  bool connected_ = false;
  std::vector<SoundioInputStream*> streams_;  // open streams, for device-loss checks
};

SoundioInputStream::~SoundioInputStream() {
  libsoundio().soundio_instream_destroy(stream_);  // no callback runs after this returns
  host_.forget(this);
}

}  // namespace

std::unique_ptr<AudioInputHost> new_system_audio_input(std::function<void()> wake) {
  return std::make_unique<SoundioInputHost>(std::move(wake));
}

}  // namespace sevanto::native_recorder
