/*
 * Binds the two companion commands to the panel. Each handler captures the panel by reference and
 * runs in main-thread mode, as the window calls behind it require.
 */
#include "companion/companion_commands.h"

#include "core/command_table.h"
#include "companion/companion_native.h"
#include "companion/hit_shape_json.h"
#include "companion/hit_test.h"

namespace sevanto::companion {

void add_companion_commands(CommandTable& table, CompanionPanel& panel) {
  table.add({"companion_apply_native_panel", CommandMode::kMainThread,
             [&panel](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<std::string> report = panel.promote();
               if (!report) return report.failure();
               return std::move(report).value();
             }});
  table.add({"companion_set_hit_shapes", CommandMode::kMainThread,
             [&panel](CommandCall& call) -> Result<nlohmann::ordered_json> {
               std::vector<HitShape> shapes = call.args.decode<std::vector<HitShape>>("shapes", hit_shapes_from_json);
               const bool solid = call.args.boolean("solid");
               // One check covers both arguments and comes before anything is stored, so a bad
               // call leaves the previous shapes and flag in force.
               if (call.args.failed()) return call.args.failure();
               set_hit_shapes(panel.hit_state(), std::move(shapes), solid);
               // Must follow the store: the step tests the pointer against the new shapes now,
               // even if it stands still and the poller would not post until its heartbeat.
               panel.hit_test_tick();
               return nullptr;
             }});
}

}  // namespace sevanto::companion
