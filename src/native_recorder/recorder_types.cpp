#include "native_recorder/recorder_types.h"

#include <utility>

namespace sevanto::native_recorder {
namespace {

nlohmann::ordered_json optional_text(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

nlohmann::ordered_json to_json(const InputDeviceList& list) {
  return {{"defaultName", optional_text(list.default_name)}, {"devices", list.devices}};
}

nlohmann::ordered_json to_json(const NativeRecordingStarted& started) {
  return {{"startedAt", started.started_at},
          {"sampleRate", started.sample_rate},
          {"deviceName", optional_text(started.device_name)},
          {"requestedDeviceMissing", started.requested_device_missing}};
}

nlohmann::ordered_json to_json(NativeRecordingStopped stopped) {
  // The base64 text is moved in afterwards: a braced list copies every value
  // it holds, which for a minute's recording is 2.6 MB of fresh pages.
  nlohmann::ordered_json answer = {{"audioBase64", nullptr},
                                   {"mimeType", kRecordingMimeType},
                                   {"startedAt", stopped.started_at},
                                   {"durationMs", stopped.duration_ms},
                                   {"recordingId", optional_text(stopped.recording_id)}};
  answer["audioBase64"] = std::move(stopped.audio_base64);
  return answer;
}

}  // namespace sevanto::native_recorder
