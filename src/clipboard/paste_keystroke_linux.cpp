#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <thread>

#include "core/main_thread.h"
#include "clipboard/paste_keystroke.h"
#include "clipboard/timed_child.h"

namespace sevanto::clipboard {
namespace {

constexpr std::chrono::milliseconds kToolLimit{2000};  // the tool is killed after this
constexpr std::chrono::milliseconds kToolPoll{25};     // between checks of the tool's status
// How long to wait for held keys to come up before sending anyway. A key of
// the dictation hotkey still held keeps our own passive grab active, and the
// X server would then deliver the synthetic Ctrl+V to us instead of the
// focused application.
constexpr std::chrono::milliseconds kKeysUpWait{2000};
constexpr std::chrono::milliseconds kKeysUpPoll{25};

// Whether any key of the X keyboard is down. False on other displays.
bool any_key_down() {
  bool down = false;
  call_on_main_thread([&] {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return;
    char keys[32] = {};
    XQueryKeymap(GDK_DISPLAY_XDISPLAY(display), keys);
    for (char byte : keys) down = down || byte != 0;
  });
  return down;
}

class XdotoolPasteKeystroke final : public PasteKeystroke {
 public:
  Result<bool> send() override {
    const auto deadline = std::chrono::steady_clock::now() + kKeysUpWait;
    while (any_key_down() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kKeysUpPoll);

    Result<ChildEnd> end = run_with_time_limit({"xdotool", "key", "--clearmodifiers", "ctrl+v"}, kToolLimit, kToolPoll);
    if (!end) return fail(end.error());
    return *end == ChildEnd::kSucceeded;
  }

  std::string_view method() const override { return "x11-keystroke"; }
};

}  // namespace

PasteKeystroke& system_paste_keystroke() {
  static XdotoolPasteKeystroke keystroke;
  return keystroke;
}

}  // namespace sevanto::clipboard
