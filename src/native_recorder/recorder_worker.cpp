#include "native_recorder/recorder_worker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <iostream>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "core/app_services.h"
#include "core/lifecycle.h"
#include "native_recorder/capture_levels.h"
#include "native_recorder/finish_recording.h"

namespace sevanto::native_recorder {
namespace {

constexpr const char* kLevelsEvent = "companion-audio-levels";
constexpr const char* kLevelsTarget = "companion";

// The mono samples of one recording, appended to by the capture callback and
// taken by stop once the stream is gone. A buffer that could not be appended
// (out of memory) leaves a hole, so the recording is marked damaged and stop
// refuses it rather than hand back audio with a gap.
class SampleBuffer {
 public:
  void append(const std::vector<float>& mono) {
    std::lock_guard lock(mutex_);
    if (damaged_) return;
    try {
      samples_.insert(samples_.end(), mono.begin(), mono.end());
    } catch (const std::bad_alloc&) {
      damaged_ = true;
    }
  }
  void mark_damaged() {
    std::lock_guard lock(mutex_);
    damaged_ = true;
  }
  // The samples, or nullopt when the recording is damaged.
  std::optional<std::vector<float>> take() {
    std::lock_guard lock(mutex_);
    if (damaged_) return std::nullopt;
    return std::move(samples_);
  }

 private:
  std::mutex mutex_;
  std::vector<float> samples_;  // guarded by mutex_; nothing reserved up front
  bool damaged_ = false;        // guarded by mutex_
};

std::int64_t unix_millis_now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool is_captured_format(audio::SampleFormat format) {
  using audio::SampleFormat;
  return format == SampleFormat::kI16 || format == SampleFormat::kU16 || format == SampleFormat::kF32;
}

struct ChosenDevice {
  AudioDevice device;
  InputConfig config;
};

bool is_microphone(const AudioDevice& device) {
  return device.supports_input && !device.is_monitor && device.name && !device.name->empty();
}

// The system's default input when it is a microphone. A speaker monitor
// ("Monitor of ...") is never the default, since a recording from it would
// capture what the speakers play: the first microphone stands in for it, or
// none.
std::optional<AudioDevice> default_microphone(AudioInputHost& host) {
  std::optional<AudioDevice> device = host.default_input_device();
  if (!device || is_microphone(*device)) return device;
  Result<std::vector<AudioDevice>> devices = host.devices();
  if (!devices) return std::nullopt;
  for (const AudioDevice& candidate : *devices) {
    if (is_microphone(candidate)) return candidate;
  }
  return std::nullopt;
}

// The first device named exactly `name` that has an input configuration.
// A speaker monitor is never chosen, whatever its name: asking for one is
// asking for a device that is not a microphone, and the default stands in.
std::optional<ChosenDevice> find_named_device(AudioInputHost& host, const std::string& name) {
  Result<std::vector<AudioDevice>> devices = host.devices();
  if (!devices) return std::nullopt;
  for (const AudioDevice& device : *devices) {
    if (device.is_monitor || !device.name || *device.name != name) continue;
    Result<InputConfig> config = host.default_input_config(device);
    if (config) return ChosenDevice{device, *config};
  }
  return std::nullopt;
}

// The capture callbacks of one stream. The data callback runs on the audio
// thread and must not let anything escape into the library's C code.
InputCallbacks capture_callbacks(EventSink& events, const AppLifecycle* lifecycle, std::uint16_t channels,
                                 std::shared_ptr<SampleBuffer> samples,
                                 std::shared_ptr<std::atomic<bool>> disconnected) {
  // Read when the stream is being prepared: the first level event goes out
  // with the first buffer at least 80 ms after this moment.
  auto gate = std::make_shared<LevelGate>();
  InputCallbacks callbacks;
  callbacks.on_data = [&events, lifecycle, channels, samples, gate](const InputBuffer& buffer) {
    std::vector<float> mono;
    try {
      mono = downmix_to_mono(buffer, channels);
    } catch (const std::bad_alloc&) {
      samples->mark_damaged();
      return;
    }
    if (mono.empty()) return;
    samples->append(mono);
    if (!gate->should_emit() || (lifecycle != nullptr && lifecycle->is_quitting())) return;
    try {
      const LevelBands bands = level_bands(mono);
      events.emit_to(kLevelsTarget, kLevelsEvent, {{"bands", bands}});
    } catch (const std::exception&) {
      // A failed emit is ignored; the recording goes on.
    }
  };
  callbacks.on_error = [disconnected](const StreamError& error) {
    if (error.device_gone) disconnected->store(true);
    std::cerr << "[native-recorder] input stream error: " << error.text << std::endl;
  };
  return callbacks;
}

template <class T>
void reply(Completion<T>& to, T value) {
  to(std::move(value));
}

}  // namespace

struct RecorderWorker::ActiveRecording {
  std::optional<std::string> device_name;
  std::unique_ptr<InputStream> stream;
  std::shared_ptr<SampleBuffer> samples;
  std::shared_ptr<std::atomic<bool>> disconnected;
  std::int64_t started_at = 0;
  std::uint32_t sample_rate = 0;
};

RecorderWorker::RecorderWorker(AudioInputHost& host) : host_(host) {}

RecorderWorker::~RecorderWorker() = default;

Result<NativeRecordingStarted> RecorderWorker::start(EventSink& events,
                                                     const std::optional<std::string>& device_name,
                                                     const AppLifecycle* lifecycle) {
  if (active_) return fail("A recording is already in progress.");

  std::optional<ChosenDevice> chosen;
  bool requested_device_missing = false;
  if (device_name) {
    chosen = find_named_device(host_, *device_name);
    requested_device_missing = !chosen;
  }
  if (!chosen) {
    std::optional<AudioDevice> device = default_microphone(host_);
    if (!device) return fail("No microphone input device is available.");
    Result<InputConfig> config = host_.default_input_config(*device);
    if (!config) return fail(config.error_kind(), "Unable to open microphone input: " + config.error());
    chosen = ChosenDevice{std::move(*device), *config};
  }

  const InputConfig& config = chosen->config;
  if (!is_captured_format(config.format)) {
    return fail("Unsupported microphone sample format: " + std::string(sample_format_name(config.format)) + ".");
  }
  auto samples = std::make_shared<SampleBuffer>();
  auto disconnected = std::make_shared<std::atomic<bool>>(false);
  const auto channels = std::max<std::uint16_t>(1, config.channels);
  Result<std::unique_ptr<InputStream>> stream = host_.new_input_stream(
      chosen->device, config, capture_callbacks(events, lifecycle, channels, samples, disconnected));
  if (!stream) return fail(stream.error_kind(), "Unable to configure microphone input: " + stream.error());
  if (Result<void> played = (*stream)->play(); !played) {
    // The stream is dropped here.
    return fail(played.error_kind(), "Unable to start microphone recording: " + played.error());
  }

  auto active = std::make_unique<ActiveRecording>();
  active->device_name = chosen->device.name;
  active->stream = std::move(*stream);
  active->samples = std::move(samples);
  active->disconnected = std::move(disconnected);
  active->started_at = unix_millis_now();
  active->sample_rate = config.sample_rate;
  active_ = std::move(active);
  return NativeRecordingStarted{
      .started_at = active_->started_at,
      .sample_rate = active_->sample_rate,
      .device_name = active_->device_name,
      .requested_device_missing = requested_device_missing,
  };
}

Result<NativeRecordingStopped> RecorderWorker::stop() {
  if (!active_) return fail("No active native recording was found.");
  std::unique_ptr<ActiveRecording> recording = std::move(active_);
  // Capture ends here: no callback runs afterwards, so what is taken next is
  // final.
  recording->stream.reset();
  std::optional<std::vector<float>> samples = recording->samples->take();
  if (!samples) return fail("Recorded audio buffer is unavailable.");
  return finish_captured(CapturedRecording{
      .device_name = recording->device_name,
      .samples = std::move(*samples),
      .disconnected = recording->disconnected->load(),
      .started_at = recording->started_at,
      .sample_rate = recording->sample_rate,
  });
}

InputDeviceList RecorderWorker::list_input_devices() {
  InputDeviceList list;
  if (std::optional<AudioDevice> device = default_microphone(host_)) list.default_name = device->name;
  if (Result<std::vector<AudioDevice>> devices = host_.devices()) {
    for (const AudioDevice& device : *devices) {
      if (!is_microphone(device)) continue;
      if (std::find(list.devices.begin(), list.devices.end(), *device.name) != list.devices.end()) continue;
      list.devices.push_back(*device.name);
    }
  }
  if (list.default_name) {
    auto it = std::find(list.devices.begin(), list.devices.end(), *list.default_name);
    if (it != list.devices.end()) std::rotate(list.devices.begin(), it, it + 1);
  }
  return list;
}

void RecorderWorker::handle(RecorderCommand command) {
  std::visit(
      [this](auto& c) {
        using Command = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<Command, StartCommand>) {
          reply(c.reply, start(*c.events, c.device_name, c.lifecycle));
        } else if constexpr (std::is_same_v<Command, StopCommand>) {
          reply(c.reply, stop());
        } else {
          reply(c.reply, list_input_devices());
        }
      },
      command.value);
}

void run_recorder_worker(Receiver<RecorderCommand> commands, const AudioInputFactory& make_host) {
  try {
    std::unique_ptr<AudioInputHost> host = make_host(commands.waker());
    RecorderWorker worker(*host);
    while (std::optional<RecorderCommand> command = commands.receive([&] { host->process_events(); })) {
      worker.handle(std::move(*command));
    }
  } catch (const std::exception& e) {
    std::cerr << "[native-recorder] recorder worker stopped: " << e.what() << std::endl;
  }
}

}  // namespace sevanto::native_recorder
