/*
 * Registers the engine's commands, each as a name, a mode and a handler that reads arguments,
 * calls one engine function or probe and turns the result into JSON. The argument readers record a
 * failure in call.args instead of returning it, so a handler with arguments reads them all, then
 * tests failed() once before acting. Engine errors are passed on unchanged. The mode decides where
 * a handler runs: kEngine for the long ones, which also receive the call's cancellation token,
 * kSerial for the rest.
 */
#include "quorvel/quorvel_commands.h"

#include "core/command_table.h"
#include "quorvel/calibration.h"
#include "quorvel/float32_text.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_commands.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_status.h"
#include "quorvel/tier_json.h"
#include "quorvel/tier_store.h"
#include "quorvel/transcription.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;

// The handlers run long after this function has returned. Capturing the reference parameter by
// reference is still valid, because it binds to the application object itself and not to the
// parameter.
void add_model_commands(CommandTable& table, QuorvelApp& app) {
  table.add({"quorvel_status", CommandMode::kSerial,
             [&app](CommandCall&) -> Result<json> { return to_json(build_quorvel_status(app)); }});
  table.add(
      {"quorvel_models", CommandMode::kSerial, [&app](CommandCall&) -> Result<json> { return quorvel_models(app); }});
  table.add({"select_quorvel_model", CommandMode::kSerial, [&app](CommandCall& call) -> Result<json> {
               const std::string model_id = call.args.text("modelId");
               // text() yields a plain string even when it has recorded a failure, so this test
               // must come before model_id is used.
               if (call.args.failed()) return call.args.failure();
               return select_quorvel_model(app, model_id);
             }});
  // An import reads a whole model file, so it runs as engine work and takes the cancellation
  // token, which lets a long copy be stopped.
  table.add({"import_quorvel_model", CommandMode::kEngine, [&app](CommandCall& call) -> Result<json> {
               const std::string model_id = call.args.text("modelId");
               const std::string source_path = call.args.text("sourcePath");
               if (call.args.failed()) return call.args.failure();
               return import_quorvel_model(app, model_id, source_path, call.cancellation);
             }});
  table.add({"delete_quorvel_model", CommandMode::kSerial, [&app](CommandCall& call) -> Result<json> {
               const std::string model_id = call.args.text("modelId");
               if (call.args.failed()) return call.args.failure();
               return delete_quorvel_model(app, model_id);
             }});
  table.add({"detect_gpu", CommandMode::kSerial, [&app](CommandCall&) -> Result<json> {
               // Starting from an explicit array makes a machine without adapters answer []
               // instead of null.
               json list = json::array();
               for (const GpuInfo& gpu : app.hardware.detect_gpu()) list.push_back(to_json(gpu));
               return list;
             }});
  table.add({"hardware_profile", CommandMode::kSerial,
             [&app](CommandCall&) -> Result<json> { return to_json(app.hardware.hardware_profile()); }});
}

void add_transcription_commands(CommandTable& table, QuorvelApp& app) {
  table.add({"transcribe_quorvel", CommandMode::kEngine, [&app](CommandCall& call) -> Result<json> {
               TranscriptionRequest request;
               // A recording the recorder keeps travels by its id; the bytes stay accepted.
               request.recording_id = call.args.optional_text("recordingId");
               // With a recordingId the audio is optional and a missing one becomes empty text;
               // without it, text() makes audioBase64 a required argument. A call carrying neither
               // therefore fails at the check below.
               request.audio_base64 = request.recording_id ? call.args.optional_text("audioBase64").value_or("")
                                                           : call.args.text("audioBase64");
               // The model stays optional down to the engine, so a call that names none is not
               // refused here.
               request.model_id = call.args.optional_text("modelId");
               request.language = call.args.text("language");
               // The mode and source read after this are dropped, but reading them still counts: a
               // bad value is recorded in call.args and fails the command.
               request.prompt_terms = call.args.text_list("promptTerms");
               (void)call.args.text("mode");
               (void)call.args.text("source");
               request.profile = call.args.text("profile");
               // One test covers all the reads above, so no transcription starts on a partly read
               // request.
               if (call.args.failed()) return call.args.failure();
               Result<QuorvelTranscript> transcript = transcribe_quorvel(app, request, call.cancellation);
               if (!transcript) return transcript.failure();
               return to_json(*transcript);
             }});
  // A calibration waits for up to two runs of the speech program; quitting
  // kills the run.
  table.add({"benchmark_tier", CommandMode::kEngine, [&app](CommandCall& call) -> Result<json> {
               const std::string model_id = call.args.text("modelId");
               if (call.args.failed()) return call.args.failure();
               Result<float> factor = benchmark_tier(app, model_id, call.cancellation);
               if (!factor) return factor.failure();
               // Given to JSON directly, the float would be widened to double, and 0.1f would be
               // printed as 0.10000000149011612.
               return float32_json(*factor);
             }});
}

// These handlers are serial because none of them runs the speech program: the measurement itself
// comes from benchmark_tier, and its factor reaches finalize_calibration as an argument.
void add_tier_commands(CommandTable& table, QuorvelApp& app) {
  table.add({"runnable_tiers", CommandMode::kSerial, [&app](CommandCall&) -> Result<json> {
               Result<RunnableTiers> tiers = runnable_tiers(app.hardware);
               if (!tiers) return tiers.failure();
               return to_json(*tiers);
             }});
  table.add({"finalize_calibration", CommandMode::kSerial, [&app](CommandCall& call) -> Result<json> {
               // The caller supplies the measured factor along with the model it belongs to; both
               // must be readable before anything is finalized.
               const float measured = call.args.f32("measuredMediumRtf");
               const std::string model_id = call.args.text("mediumModelId");
               if (call.args.failed()) return call.args.failure();
               Result<RunnableTiers> tiers = finalize_calibration(app, model_id, measured);
               if (!tiers) return tiers.failure();
               return to_json(*tiers);
             }});
  // Nothing is captured, as storing tiers needs no part of the application. The parser is handed
  // to decode, so malformed tiers show up through failed() like any other bad argument, and
  // nothing is written.
  table.add({"write_runnable_tiers", CommandMode::kSerial, [](CommandCall& call) -> Result<json> {
               const RunnableTiers tiers = call.args.decode<RunnableTiers>("tiers", runnable_tiers_from_json);
               if (call.args.failed()) return call.args.failure();
               if (Result<void> written = write_runnable_tiers(tiers); !written) return written.failure();
               // The null pointer becomes JSON null, the answer of a command that has succeeded
               // with nothing to report.
               return nullptr;
             }});
  table.add({"rerun_benchmark", CommandMode::kSerial, [](CommandCall&) -> Result<json> {
               // This call yields the outcome of a removal, not a new measurement, which is why it
               // can stay on the command thread.
               if (Result<void> removed = rerun_benchmark(); !removed) return removed.failure();
               return nullptr;
             }});
}

}  // namespace

void add_quorvel_commands(CommandTable& table, QuorvelApp& app) {
  add_model_commands(table, app);
  add_transcription_commands(table, app);
  add_tier_commands(table, app);
}

}  // namespace sevanto::quorvel
