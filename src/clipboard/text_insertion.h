// The three text-insertion operations behind the commands clipboard_marker,
// paste_text and copy_text. They block the calling thread, which must not be
// the GTK main thread: the clipboard operations and the key state are
// carried out there while they wait, and our clipboard content is served
// from there while the keystroke tool pastes it. Thread-safe. The previous
// clipboard content is never restored.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "clipboard/clipboard.h"
#include "clipboard/clipboard_marker.h"
#include "clipboard/paste_keystroke.h"

namespace sevanto::clipboard {

// One of three outcomes: {true, true, <keystroke method>} pasted;
// {false, true, "clipboard"} on the clipboard, the keystroke failed or timed
// out; {false, false, "clipboard-changed-kept"} the clipboard changed since
// the marker and nothing was written.
struct PasteResult {
  bool pasted = false;
  bool copied = false;
  std::string method;
};

struct CopyResult {
  bool copied = true;
  std::string method = "clipboard";
};

// The marker of the clipboard's current content; fails when the clipboard
// cannot be opened.
Result<ClipboardMarker> clipboard_marker(Clipboard& clipboard);

// Writes `text` to the clipboard and sends the paste keystroke, unless
// `expected` is given and the clipboard's marker now differs from it (then
// nothing is written and nothing sent). With a Sevanto window focused the
// text is only copied. Fails when the clipboard cannot be
// opened or written, or the keystroke tool cannot be started or queried (the
// text is on the clipboard in that last case).
Result<PasteResult> paste_text(Clipboard& clipboard, PasteKeystroke& keystroke, std::string_view text,
                               const std::optional<ClipboardMarker>& expected);

// Writes `text` to the clipboard; fails when it cannot be opened or written.
Result<CopyResult> copy_text(Clipboard& clipboard, std::string_view text);

nlohmann::ordered_json paste_result_json(const PasteResult& result);
nlohmann::ordered_json copy_result_json(const CopyResult& result);

}  // namespace sevanto::clipboard
