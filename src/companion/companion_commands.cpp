#include "companion/companion_commands.h"

#include "app/app_context.h"
#include "app/command_table.h"
#include "companion/companion_native.h"
#include "companion/hit_shape_json.h"
#include "companion/hit_test.h"

namespace sevanto {

void add_companion_commands(CommandTable& table) {
  table.add({"companion_apply_native_panel", CommandMode::kMainThread, [](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<std::string> report = promote_companion_window();
               if (!report) return fail(report.error());
               return std::move(report).value();
             }});
  table.add({"companion_set_hit_shapes", CommandMode::kMainThread, [](CommandCall& call) -> Result<nlohmann::ordered_json> {
               std::vector<HitShape> shapes = call.args.decode<std::vector<HitShape>>("shapes", hit_shapes_from_json);
               const bool solid = call.args.boolean("solid");
               if (call.args.failed()) return call.args.failure();
               set_hit_shapes(call.app.state.companion_hit, std::move(shapes), solid);
               hit_test_tick(call.app);
               return nullptr;
             }});
}

}  // namespace sevanto
