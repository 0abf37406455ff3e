// The companion's commands, both window work on the main thread:
//   companion_apply_native_panel: no arguments -> the panel report (text)
//   companion_set_hit_shapes: shapes (list of HitShape), solid (boolean)
//     -> null; a step runs at once with the new shapes
#pragma once

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::companion {

class CompanionPanel;

// `panel` must outlive the table.
void add_companion_commands(CommandTable& table, CompanionPanel& panel);

}  // namespace sevanto::companion
