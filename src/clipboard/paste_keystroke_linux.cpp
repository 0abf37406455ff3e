#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/main_thread.h"
#include "clipboard/paste_keystroke.h"
#include "clipboard/paste_route.h"
#include "process/process_runner.h"

namespace sevanto::clipboard {
namespace {

constexpr std::chrono::milliseconds kToolLimit{2000};  // the tool's process group is killed after this
// The pause between typed keys. A character outside ASCII is usually not on
// the keyboard map: xdotool maps it to a spare key first, and with a short
// pause the window reads the key before the new map and drops the character.
constexpr std::chrono::milliseconds kTypingDelay{12};
constexpr std::chrono::milliseconds kTypingDelayRemapped{60};
// How long to wait for held keys to come up before sending anyway. A key of
// the dictation hotkey still held keeps our own passive grab active, and the
// X server would then deliver the synthetic Ctrl+V to us instead of the
// focused application.
constexpr std::chrono::milliseconds kKeysUpWait{2000};
constexpr std::chrono::milliseconds kKeysUpPoll{25};
// The tool prints nothing worth keeping; a small cap bounds a chatty one.
constexpr std::size_t kToolOutputCap = 4096;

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

std::chrono::milliseconds typing_delay(std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? kTypingDelay : kTypingDelayRemapped;
}

// Long enough for the whole text, so it never arrives cut short.
std::chrono::milliseconds typing_limit(std::string_view text, std::chrono::milliseconds delay) {
  // Code points, not bytes: each is one key press.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return kToolLimit + 2 * delay * characters;
}

class XdotoolPasteKeystroke final : public PasteKeystroke {
 public:
  XdotoolPasteKeystroke(process::ProcessRunner& runner, FocusedClassReader focus)
      : runner_(runner), focus_(std::move(focus)) {}

  Result<bool> send(std::string_view text) override {
    const auto deadline = std::chrono::steady_clock::now() + kKeysUpWait;
    while (any_key_down() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kKeysUpPoll);

    const std::optional<FocusedWindowClass> focused = focus_();
    const PasteWay way = focused ? paste_way_for({focused->instance, focused->name}) : paste_way_for({});
    process::RunOptions options;
    options.time_limit = kToolLimit;
    options.output_cap = kToolOutputCap;
    std::vector<std::string> argv;
    switch (way.route) {
      case PasteRoute::kCopyOnly:
        return false;
      case PasteRoute::kType: {
        const std::chrono::milliseconds delay = typing_delay(text);
        options.time_limit = typing_limit(text, delay);
        argv = {"xdotool", "type", "--clearmodifiers", "--delay", std::to_string(delay.count()), "--",
                std::string(text)};
        break;
      }
      case PasteRoute::kKeystroke:
        argv = {"xdotool", "key", "--clearmodifiers", std::string(way.keys)};
        break;
    }
    Result<process::ProcessOutcome> outcome = runner_.run(argv, options);
    if (!outcome) {
      // A missing tool has always answered the system's bare text, and the
      // front end shows it as it is.
      if (outcome.error_kind() == ErrorKind::kNotFound) return fail(ErrorKind::kNotFound, std::strerror(ENOENT));
      return outcome.failure();
    }
    return outcome->succeeded();
  }

  std::string_view method() const override { return "x11-keystroke"; }

 private:
  process::ProcessRunner& runner_;
  FocusedClassReader focus_;
};

}  // namespace

std::unique_ptr<PasteKeystroke> new_xdotool_paste_keystroke(process::ProcessRunner& runner,
                                                            FocusedClassReader focus) {
  return std::make_unique<XdotoolPasteKeystroke>(runner, std::move(focus));
}

}  // namespace sevanto::clipboard
