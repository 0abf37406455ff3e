// The desktop clipboard as text insertion uses it: read for a marker, then
// maybe written with a transcript, within one opening of the clipboard.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "base/result.h"
#include "clipboard/clipboard_marker.h"

namespace sevanto::clipboard {

inline constexpr std::string_view kClipboardUnsupportedText =
    "The selected clipboard is not supported with the current system configuration.";

// An open clipboard. Valid only inside Clipboard::with_open's work, on the
// thread that runs it.
class ClipboardSession : public ClipboardReader {
 public:
  // Replaces the clipboard's content with `text`, offered as UTF-8 text and
  // marked as a secret so clipboard-history tools skip it. The text stays on
  // the clipboard after the session ends. Fails with "Unknown error while
  // interacting with the clipboard: {description}".
  virtual Result<void> write_transcript(std::string_view text) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Opens the clipboard, runs `work` with it on the calling thread and
  // releases it. The session's operations block until done; on Linux they
  // are carried out on the GTK main thread, whose loop must be running, so
  // call this from another thread (the command thread). Fails with
  // kClipboardUnsupportedText, without running `work`, when the clipboard
  // cannot be opened. Thread-safe.
  virtual Result<void> with_open(const std::function<void(ClipboardSession&)>& work) = 0;
};

// How long a read waits for the clipboard's owner to answer. An owner that
// never answers (a hung program) would otherwise hold the command queue for
// GTK's own 30 s; it then counts as offering nothing.
inline constexpr std::chrono::milliseconds kClipboardOwnerLimit{2000};

// The desktop's clipboard (on Linux the CLIPBOARD selection through GTK),
// waiting up to `owner_limit` for the owner's answers.
std::unique_ptr<Clipboard> new_system_clipboard(std::chrono::milliseconds owner_limit = kClipboardOwnerLimit);

}  // namespace sevanto::clipboard
