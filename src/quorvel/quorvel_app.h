// What the engine's commands reach through the application: the model
// catalogue, the hardware probes, the downloads in progress, the runner of
// the speech program, the application's resource folder and the program's
// time limits. The application builds one at start-up; tests build their own
// around an injected catalogue, probe and runner. Everything referenced must
// outlive it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace sevanto {
class RecentRecordings;
}

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::quorvel {

class DownloadsInProgress;
class HardwareProbes;
class ModelCatalogue;

// How long the speech program may run before it is killed. Tests shorten
// them; the application keeps the defaults.
struct EngineTimeLimits {
  // One run of a transcription. Default: none; a long recording on a slow
  // machine may take many minutes, and quitting Sevanto still stops it.
  std::optional<std::chrono::milliseconds> transcription;
  // One calibration attempt (a calibration makes at most two). Default 30 s.
  std::chrono::milliseconds benchmark_attempt{std::chrono::seconds(30)};
};

struct QuorvelApp {
  const ModelCatalogue& catalogue;
  HardwareProbes& hardware;
  DownloadsInProgress& downloads;
  // Runs the speech program for transcriptions and calibrations.
  process::ProcessRunner& runner;
  // Searched for the speech program before the engine data roots, and
  // holds the calibration clip; none when the application has no resource
  // folder.
  std::optional<std::filesystem::path> resource_folder;
  EngineTimeLimits limits{};
  // The recorder's finished recordings, which a transcription may name
  // instead of carrying the bytes; none where nothing records.
  const RecentRecordings* recordings = nullptr;
};

}  // namespace sevanto::quorvel
