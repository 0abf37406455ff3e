/*
 * Ties the clipboard, its marker and the paste keystroke together. Checking and writing share one
 * with_open call, so both work on the same session; the keystroke follows once that call has
 * returned. Results leave the callbacks through captured variables, which is why a failed open and
 * a failed write are tested separately.
 */
#include "clipboard/text_insertion.h"

namespace sevanto::clipboard {

Result<ClipboardMarker> clipboard_marker(Clipboard& clipboard) {
  ClipboardMarker marker;
  Result<void> opened =
      clipboard.with_open([&](ClipboardSession& session) { marker = snapshot_marker(read_snapshot(session)); });
  if (!opened) return opened.failure();
  return marker;
}

// When send fails, the caller gets that failure although the text is already on the clipboard.
Result<PasteResult> paste_text(Clipboard& clipboard, PasteKeystroke& keystroke, std::string_view text,
                               const std::optional<ClipboardMarker>& expected) {
  bool changed = false;
  Result<void> written;
  Result<void> opened = clipboard.with_open([&](ClipboardSession& session) {
    // Without a marker there is nothing to compare, so the content (maybe a
    // large image) is not read at all.
    if (expected && snapshot_marker(read_snapshot(session)) != *expected) {
      changed = true;
      return;
    }
    written = session.write_transcript(text);
  });
  if (!opened) return opened.failure();
  // Tested before `written`, which the callback never assigned on this path.
  if (changed) return PasteResult{false, false, "clipboard-changed-kept"};
  if (!written) return written.failure();

  // Only after a successful write, or the key would paste whatever the clipboard held before.
  Result<bool> sent = keystroke.send(text);
  if (!sent) return sent.failure();
  if (*sent) return PasteResult{true, true, std::string(keystroke.method())};
  // The tool did not succeed or was not run, so the text is reported as copied but not pasted.
  return PasteResult{false, true, "clipboard"};
}

Result<CopyResult> copy_text(Clipboard& clipboard, std::string_view text) {
  Result<void> written;
  Result<void> opened =
      clipboard.with_open([&](ClipboardSession& session) { written = session.write_transcript(text); });
  if (!opened) return opened.failure();
  if (!written) return written.failure();
  return CopyResult{};
}

nlohmann::ordered_json paste_result_json(const PasteResult& result) {
  return {{"pasted", result.pasted}, {"copied", result.copied}, {"method", result.method}};
}

nlohmann::ordered_json copy_result_json(const CopyResult& result) {
  return {{"copied", result.copied}, {"method", result.method}};
}

}  // namespace sevanto::clipboard
