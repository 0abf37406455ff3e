// The synthetic paste keystroke sent to the focused application after the
// transcript is on the clipboard.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/result.h"
#include "clipboard/focused_window.h"

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::clipboard {

class PasteKeystroke {
 public:
  virtual ~PasteKeystroke() = default;
  // Pastes `text`, already on the clipboard, into the focused window through
  // the platform's keystroke tool and waits for it, at most about 2 s (more
  // when the text is typed). The key (or typing) follows the focused
  // window's class; a window of Sevanto's own gets nothing. On X11 it first
  // waits, up to 2 s more, until no key is held: a dictation hotkey still
  // held keeps our own key grab active, which would catch the keystroke.
  // Answers true when the tool ended with status 0, false when it ended
  // otherwise, was killed at its time limit, or was not run because the
  // focus is Sevanto's. Fails with "No such file or directory" when the tool
  // is not installed, and with the process runner's text when it cannot be
  // started otherwise or its status cannot be queried. Call it from a thread
  // other than the GTK main thread, whose loop must be running. Thread-safe.
  virtual Result<bool> send(std::string_view text) = 0;
  // The `method` a paste reports when the keystroke was sent.
  virtual std::string_view method() const = 0;
};

// Called on the main thread.
using FocusedClassReader = std::function<std::optional<FocusedWindowClass>()>;
// Called with true before the tool runs (on the main thread, right after the
// focused window's class is read) and with false once it has ended (on the
// sending thread): Sevanto lets go of its own global key grabs meanwhile, or
// a chord it grabs (its paste-last shortcut is Ctrl+Shift+V, the terminals'
// paste key) would come back to it instead of reaching the focused window.
using OwnGrabsPause = std::function<void(bool pause)>;

// `xdotool key --clearmodifiers --delay 0 <key>` (xdotool's default pauses
// for a key off the keyboard map), or `xdotool type` for a terminal
// without a paste key, on X11, run through `runner`, which must outlive it;
// the focused window's class comes from `focus`. Method "x11-keystroke".
std::unique_ptr<PasteKeystroke> new_xdotool_paste_keystroke(process::ProcessRunner& runner,
                                                             FocusedClassReader focus = focused_window_class,
                                                             OwnGrabsPause pause_grabs = {});

}  // namespace sevanto::clipboard
