/*
 * Binds three clipboard commands to the functions that do the work. Each handler reads its
 * arguments, stops at the first failure and otherwise turns the result into JSON. The handlers
 * hold references to the clipboard and the keystroke, not copies, and are all registered as
 * serial, so one command's clipboard access does not interleave with another's.
 */
#include "clipboard/clipboard_commands.h"

#include "core/command_table.h"
#include "clipboard/text_insertion.h"

namespace sevanto::clipboard {

void add_clipboard_commands(CommandTable& table, Clipboard& clipboard, PasteKeystroke& keystroke) {
  table.add({"clipboard_marker", CommandMode::kSerial, [&clipboard](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<ClipboardMarker> marker = clipboard_marker(clipboard);
               if (!marker) return marker.failure();
               return marker_json(*marker);
             }});
  table.add({"copy_text", CommandMode::kSerial, [&clipboard](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::string text = call.args.text("text");
               // Argument errors gather in call.args; checking here keeps a bad call from touching
               // the clipboard.
               if (call.args.failed()) return call.args.failure();
               Result<CopyResult> copied = copy_text(clipboard, text);
               if (!copied) return copied.failure();
               return copy_result_json(*copied);
             }});
  table.add({"paste_text", CommandMode::kSerial, [&clipboard, &keystroke](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::string text = call.args.text("text");
               const std::optional<ClipboardMarker> expected =
                   call.args.optional_decode<ClipboardMarker>("expectedClipboardMarker", marker_from_json);
               // One check covers both arguments, so a malformed marker also ends the call before
               // anything is pasted.
               if (call.args.failed()) return call.args.failure();
               Result<PasteResult> pasted = paste_text(clipboard, keystroke, text, expected);
               if (!pasted) return pasted.failure();
               return paste_result_json(*pasted);
             }});
}

}  // namespace sevanto::clipboard
