// The synthetic paste keystroke sent to the focused application after the
// transcript is on the clipboard.
#pragma once

#include <memory>
#include <string_view>

#include "base/result.h"

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::clipboard {

class PasteKeystroke {
 public:
  virtual ~PasteKeystroke() = default;
  // Sends the keystroke through the platform's keystroke tool and waits for
  // it, at most about 2 s. On X11 it first waits, up to 2 s more, until no
  // key is held: a dictation hotkey still held keeps our own key grab active,
  // which would catch the keystroke. Answers true when the tool ended with
  // status 0, false when it ended otherwise or was killed at its time limit.
  // Fails with "No such file or directory" when the tool is not installed,
  // and with the process runner's text when it cannot be started otherwise
  // or its status cannot be queried. Call it from a thread other than the
  // GTK main thread, whose loop must be running. Thread-safe.
  virtual Result<bool> send() = 0;
  // The `method` a paste reports when the keystroke was sent.
  virtual std::string_view method() const = 0;
};

// `xdotool key --clearmodifiers ctrl+v` on X11, run through `runner`, which
// must outlive it; method "x11-keystroke".
std::unique_ptr<PasteKeystroke> new_xdotool_paste_keystroke(process::ProcessRunner& runner);

}  // namespace sevanto::clipboard
