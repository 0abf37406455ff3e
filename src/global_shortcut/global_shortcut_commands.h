// The shell's global-shortcut commands, granted to the pages by the access
// rules and run on the main thread:
//   plugin:global-shortcut|register {shortcuts: [text], handler: number} -> null
//     the shortcuts' events go to the calling window, carrying `handler`
//   plugin:global-shortcut|unregister {shortcuts: [text]} -> null
//   plugin:global-shortcut|is_registered {shortcut: text} -> boolean
// Failures are the texts of global_shortcuts.h.
#pragma once

namespace sevanto {
class CommandTable;
}

namespace sevanto::global_shortcut {

class GlobalShortcuts;

// `shortcuts` must outlive the table.
void add_global_shortcut_commands(CommandTable& table, GlobalShortcuts& shortcuts);

}  // namespace sevanto::global_shortcut
