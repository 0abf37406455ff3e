// The engine's commands that this module serves. Serial (one at a time on
// the command thread): quorvel_status, quorvel_models, select_quorvel_model
// {modelId}, delete_quorvel_model {modelId}, detect_gpu, hardware_profile,
// runnable_tiers, finalize_calibration {measuredMediumRtf, mediumModelId},
// write_runnable_tiers {tiers} and rerun_benchmark. Engine work (one at a
// time among themselves, off the command thread, since each may take
// minutes): import_quorvel_model {modelId, sourcePath}, which hashes the
// whole file, transcribe_quorvel {audioBase64 or recordingId, modelId?,
// language, promptTerms, mode, source, profile} and benchmark_tier {modelId},
// which wait for the speech program.
#pragma once

namespace sevanto {

class CommandTable;

namespace quorvel {

struct QuorvelApp;

// `app` must outlive the table.
void add_quorvel_commands(CommandTable& table, QuorvelApp& app);

}  // namespace quorvel
}  // namespace sevanto
