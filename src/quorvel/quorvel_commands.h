// The engine's commands that this module serves, all serial (one at a time
// on the command thread): quorvel_status, quorvel_models,
// select_quorvel_model {modelId}, import_quorvel_model {modelId,
// sourcePath}, delete_quorvel_model {modelId}, detect_gpu and
// hardware_profile.
#pragma once

namespace sevanto {

class CommandTable;

namespace quorvel {

struct QuorvelApp;

// `app` must outlive the table.
void add_quorvel_commands(CommandTable& table, QuorvelApp& app);

}  // namespace quorvel
}  // namespace sevanto
