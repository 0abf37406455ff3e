// An in-memory audio host for the recorder's tests: devices with their
// configurations and faults, and streams whose buffers and errors the test
// feeds by hand. Also a recording EventSink.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/app_services.h"
#include "native_recorder/audio_input.h"

namespace sevanto::native_recorder::testing {

struct FakeDevice {
  AudioDevice device;
  std::optional<InputConfig> config;  // nullopt: the configuration query fails
};

// What the test sees of the stream the worker opened.
struct FakeStreamLog {
  std::mutex mutex;
  std::string device_id;
  InputConfig config;
  InputCallbacks callbacks;
  bool playing = false;
  bool dropped = false;  // the worker destroyed the stream

  // Delivers interleaved samples as the audio thread would; nothing once
  // the stream is dropped.
  template <class T>
  void feed(audio::SampleFormat format, const std::vector<T>& samples) {
    std::lock_guard lock(mutex);
    if (dropped || !playing) return;
    callbacks.on_data(InputBuffer{format, samples.data(), samples.size()});
  }
  void fail(StreamError error) {
    std::lock_guard lock(mutex);
    if (!dropped) callbacks.on_error(error);
  }
};

// The host's behaviour; shared with the test, which changes it at will.
struct FakeAudioWorld {
  std::vector<FakeDevice> devices;
  std::optional<std::string> default_input_id;
  bool enumeration_fails = false;
  std::optional<std::string> build_error;
  std::optional<std::string> play_error;
  std::shared_ptr<FakeStreamLog> last_stream;  // the latest stream built
  int process_events_calls = 0;

  static FakeDevice input(std::string id, std::optional<std::string> name,
                          InputConfig config = {1, 48000, audio::SampleFormat::kF32}) {
    return {{std::move(id), std::move(name), true, false}, config};
  }
};

class FakeInputStream final : public InputStream {
 public:
  FakeInputStream(std::shared_ptr<FakeStreamLog> log, std::optional<std::string> play_error)
      : log_(std::move(log)), play_error_(std::move(play_error)) {}
  ~FakeInputStream() override {
    std::lock_guard lock(log_->mutex);
    log_->dropped = true;
  }
  Result<void> play() override {
    if (play_error_) return fail(*play_error_);
    std::lock_guard lock(log_->mutex);
    log_->playing = true;
    return {};
  }

 private:
  std::shared_ptr<FakeStreamLog> log_;
  std::optional<std::string> play_error_;
};

class FakeInputHost final : public AudioInputHost {
 public:
  explicit FakeInputHost(std::shared_ptr<FakeAudioWorld> world) : world_(std::move(world)) {}

  Result<std::vector<AudioDevice>> devices() override {
    if (world_->enumeration_fails) return fail("enumeration failed");
    std::vector<AudioDevice> out;
    for (const FakeDevice& d : world_->devices) out.push_back(d.device);
    return out;
  }
  std::optional<AudioDevice> default_input_device() override {
    if (!world_->default_input_id) return std::nullopt;
    for (const FakeDevice& d : world_->devices) {
      if (d.device.id == *world_->default_input_id) return d.device;
    }
    return std::nullopt;
  }
  Result<InputConfig> default_input_config(const AudioDevice& device) override {
    for (const FakeDevice& d : world_->devices) {
      if (d.device.id == device.id && d.device.supports_input && d.config) return *d.config;
    }
    return fail("no input configuration");
  }
  Result<std::unique_ptr<InputStream>> new_input_stream(const AudioDevice& device, const InputConfig& config,
                                                         InputCallbacks callbacks) override {
    if (world_->build_error) return fail(*world_->build_error);
    auto log = std::make_shared<FakeStreamLog>();
    log->device_id = device.id;
    log->config = config;
    log->callbacks = std::move(callbacks);
    world_->last_stream = log;
    return std::unique_ptr<InputStream>(std::make_unique<FakeInputStream>(log, world_->play_error));
  }
  void process_events() override { ++world_->process_events_calls; }

 private:
  std::shared_ptr<FakeAudioWorld> world_;
};

// Every event sent, with the moment it was sent. Thread-safe.
class RecordingEvents final : public EventSink {
 public:
  struct Event {
    std::string target;
    std::string name;
    nlohmann::ordered_json payload;
    std::chrono::steady_clock::time_point at;
  };

  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override {
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(label), std::string(event), payload, std::chrono::steady_clock::now()});
  }
  void emit_all(std::string_view event, const nlohmann::ordered_json& payload) override { emit_to("*", event, payload); }

  std::vector<Event> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return events_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace sevanto::native_recorder::testing
