// The checks and conversion that turn a stopped recording into the answer of
// stop_native_recording. Runs on the recorder worker once the capture stream
// is gone; pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "native_recorder/recorder_types.h"

namespace sevanto::native_recorder {

// What is left of a recording once its stream has been dropped.
struct CapturedRecording {
  std::optional<std::string> device_name;  // the device that was opened
  std::vector<float> samples;              // mono, at sample_rate
  bool disconnected = false;               // the device was lost meanwhile
  std::int64_t started_at = 0;             // Unix milliseconds
  std::uint32_t sample_rate = 0;           // Hz
};

// Recordings shorter than this are refused as "nothing captured".
inline constexpr std::uint64_t kMinimumRecordingMs = 300;

// The recording as a base64 16 kHz WAV, or the first failing check's text,
// in this order: the device was lost (kDisconnected); no rate, no samples or under 300 ms;
// silence (peak below 0.001 and rms below 0.0002). The samples are converted
// in their own storage.
Result<NativeRecordingStopped> finish_captured(CapturedRecording recording);

// The disconnection sentence (kind kDisconnected).
std::string disconnected_text(const std::optional<std::string>& device_name);

}  // namespace sevanto::native_recorder
