// Registers clipboard_marker, paste_text and copy_text (all synchronous:
// they run on the command thread, one at a time).
#pragma once

#include "clipboard/clipboard.h"
#include "clipboard/paste_keystroke.h"

namespace sevanto {
class CommandTable;
}

namespace sevanto::clipboard {

// `clipboard` and `keystroke` must outlive the table.
void add_clipboard_commands(CommandTable& table, Clipboard& clipboard, PasteKeystroke& keystroke);

}  // namespace sevanto::clipboard
