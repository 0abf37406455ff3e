/*
 * Gathers what the program, model and adapter lookups find into one status value and renders it as
 * JSON. build_quorvel_status resolves the program and the model once each and derives message, id,
 * name and paths from those two results, so the fields agree with each other. A missing program or
 * model is an ordinary outcome, shown as an absent path, and to_json looks nothing up itself.
 */
#include "quorvel/quorvel_status.h"

#include "paths/text.h"
#include "quorvel/backend_profile.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/model_files.h"
#include "quorvel/model_selection.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/runtime_lookup.h"

namespace sevanto::quorvel {
namespace {

// The case with both present is tested first, so each later test of one flag already implies that
// the other part is missing.
std::string status_message(bool has_program, bool has_model) {
  if (has_program && has_model) return "Quorvel is ready.";
  if (has_model) return "Local engine runtime is missing.";
  if (has_program) return "Quorvel local model is missing.";
  return "Local engine runtime and Quorvel local model are missing.";
}

}  // namespace

QuorvelStatus build_quorvel_status(QuorvelApp& app) {
  const std::optional<ResolvedRuntime> program = resolve_profile_runtime(app.hardware, app.resource_folder);
  const std::optional<std::filesystem::path> model = resolve_model_path(app.catalogue);

  QuorvelStatus status;
  status.gpu_detected = !app.hardware.detect_gpu().empty();
  // The backend is that of the program actually found, not the one the stored profile asks for.
  status.backend = program ? program->backend : QuorvelBackend::kCpu;
  status.message = status_message(program.has_value(), model.has_value());
  // This id stands when no model is found or its path has no file name. Otherwise "ggml-base.bin"
  // has the stem "ggml-base" and gives "base".
  status.model_id = "small";
  if (model) {
    if (std::optional<std::string> stem = file_stem_of(*model)) status.model_id = model_id_from_file_stem(*stem);
  }
  const ModelSpec* spec = app.catalogue.model_spec(status.model_id);
  // A model chosen through the environment may have any name: "my-model.bin" gives the id
  // "my-model", and without a catalogue entry that id is also shown as the name.
  status.model_name = spec != nullptr ? spec->label : status.model_id;
  if (program) status.binary_path = paths::path_to_text(program->path);
  if (model) status.model_path = paths::path_to_text(*model);
  return status;
}

nlohmann::ordered_json to_json(const QuorvelStatus& status) {
  // Absent paths become null, so their keys are present in every answer.
  const auto text_or_null = [](const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json value;
  value["ready"] = status.ready();
  value["binaryPath"] = text_or_null(status.binary_path);
  value["modelPath"] = text_or_null(status.model_path);
  value["modelId"] = status.model_id;
  value["modelName"] = status.model_name;
  value["backend"] = std::string(backend_json_name(status.backend));
  value["backendLabel"] = std::string(backend_label(status.backend));
  // This follows the backend, not the adapters: with an adapter present but only the processor
  // program found, gpuDetected is true and this says "cpu-active".
  value["accelerationStatus"] = status.backend == QuorvelBackend::kCpu ? "cpu-active" : "gpu-active";
  value["gpuDetected"] = status.gpu_detected;
  value["gpuBackendAvailable"] = false;
  value["message"] = status.message;
  value["setupHint"] = kSetupHint;
  return value;
}

}  // namespace sevanto::quorvel
