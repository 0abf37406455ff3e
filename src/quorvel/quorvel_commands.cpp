#include "quorvel/quorvel_commands.h"

#include "core/command_table.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_commands.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_status.h"

namespace sevanto::quorvel {

void add_quorvel_commands(CommandTable& table, QuorvelApp& app) {
  using json = nlohmann::ordered_json;
  table.add({"quorvel_status", CommandMode::kSerial,
             [&app](CommandCall&) -> Result<json> { return to_json(build_quorvel_status(app)); }});
  table.add(
      {"quorvel_models", CommandMode::kSerial, [&app](CommandCall&) -> Result<json> { return quorvel_models(app); }});
  table.add({"select_quorvel_model", CommandMode::kSerial, [&app](CommandCall& call) -> Result<json> {
               const std::string model_id = call.args.text("modelId");
               if (call.args.failed()) return call.args.failure();
               return select_quorvel_model(app, model_id);
             }});
  table.add({"import_quorvel_model", CommandMode::kSerial, [&app](CommandCall& call) -> Result<json> {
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
               json list = json::array();
               for (const GpuInfo& gpu : app.hardware.detect_gpu()) list.push_back(to_json(gpu));
               return list;
             }});
  table.add({"hardware_profile", CommandMode::kSerial,
             [&app](CommandCall&) -> Result<json> { return to_json(app.hardware.hardware_profile()); }});
}

}  // namespace sevanto::quorvel
