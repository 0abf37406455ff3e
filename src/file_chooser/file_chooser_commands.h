// The model file chooser, an async command:
//   choose_model_file: no arguments -> the chosen path (text), or null when
//     the user cancelled. The system's file chooser opens over window "main",
//     showing *.bin files; the command answers when it closes, and nothing
//     waits for it meanwhile (no nested main loop). While one chooser is open,
//     a second call is refused.
#pragma once

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::shell {
class NativeWindows;
}  // namespace sevanto::shell

namespace sevanto::file_chooser {

// `windows` must outlive the table.
void add_file_chooser_commands(CommandTable& table, shell::NativeWindows& windows);

}  // namespace sevanto::file_chooser
