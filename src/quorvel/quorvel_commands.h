// The engine's commands that this module serves. Serial (one at a time on
// the command thread): quorvel_status, quorvel_models, select_quorvel_model
// {modelId}, import_quorvel_model {modelId, sourcePath},
// delete_quorvel_model {modelId}, detect_gpu, hardware_profile,
// transcribe_quorvel {audioBase64, modelId?, language, promptTerms, mode,
// source, profile}, runnable_tiers, finalize_calibration {measuredMediumRtf,
// mediumModelId}, write_runnable_tiers {tiers} and rerun_benchmark.
// Asynchronous: benchmark_tier {modelId}, which runs on the runtime's
// blocking pool and answers from there.
#pragma once

namespace sevanto {

class AsyncRuntime;
class CommandTable;

namespace quorvel {

struct QuorvelApp;

// `app` and `runtime` must outlive the table.
void add_quorvel_commands(CommandTable& table, QuorvelApp& app, AsyncRuntime& runtime);

}  // namespace quorvel
}  // namespace sevanto
