// The engine status: whether on-device transcription can run now, with the
// program, model and backend a transcription would use and one sentence for
// the user. Computed afresh on every call from the same lookups a
// transcription uses; it never fails. Thread-safe (it may probe the
// graphics adapters, up to the probe's time limit).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "quorvel/backend.h"

namespace sevanto::quorvel {

struct QuorvelApp;

inline constexpr const char* kSetupHint =
    "Install the latest Sevanto build, then download or import a local model in Settings -> Local Engine.";

struct QuorvelStatus {
  std::optional<std::string> binary_path;  // as text; none: no program found
  std::optional<std::string> model_path;   // as text; none: no model found
  std::string model_id;                    // "small" without a model
  std::string model_name;                  // its catalogue label, else the id
  QuorvelBackend backend = QuorvelBackend::kCpu;
  bool gpu_detected = false;
  std::string message;

  bool ready() const { return binary_path.has_value() && model_path.has_value(); }
};

// The backend of the stored profile (cpu without one); its program, else
// the processor program; the model of resolve_model_path; the adapters of
// detect_gpu. The backend fields say cpu unless a graphics program was
// found.
QuorvelStatus build_quorvel_status(QuorvelApp& app);

// {ready, binaryPath, modelPath, modelId, modelName, backend, backendLabel,
// accelerationStatus, gpuDetected, gpuBackendAvailable, message, setupHint}.
nlohmann::ordered_json to_json(const QuorvelStatus& status);

}  // namespace sevanto::quorvel
