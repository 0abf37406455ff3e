// The recorder's answers to the front end and the JSON they travel as. Every
// key is always written; an absent optional value is written as null.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sevanto::native_recorder {

// The answer of list_input_devices.
struct InputDeviceList {
  std::optional<std::string> default_name;  // the default input device's name
  std::vector<std::string> devices;         // microphones, the default first
};

// The answer of start_native_recording.
struct NativeRecordingStarted {
  std::int64_t started_at = 0;  // Unix milliseconds
  std::uint32_t sample_rate = 0;
  std::optional<std::string> device_name;  // the device actually opened
  bool requested_device_missing = false;   // a name was asked for, the default was opened
};

// The answer of stop_native_recording.
struct NativeRecordingStopped {
  std::string audio_base64;  // 16 kHz mono 16-bit WAV, standard base64 with padding
  std::string wav;           // the same WAV's bytes, which the recorder keeps; not part of the answer
  // The id under which the recording is kept for the engine, once it is.
  std::optional<std::string> recording_id;
  std::int64_t started_at = 0;
  std::uint64_t duration_ms = 0;  // of the captured samples at the device's rate
};

inline constexpr const char* kRecordingMimeType = "audio/wav";

nlohmann::ordered_json to_json(const InputDeviceList& list);
nlohmann::ordered_json to_json(const NativeRecordingStarted& started);
// By value: an answer moved in gives up its base64 text without a copy.
nlohmann::ordered_json to_json(NativeRecordingStopped stopped);

}  // namespace sevanto::native_recorder
