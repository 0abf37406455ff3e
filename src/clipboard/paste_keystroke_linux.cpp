#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/debug_lines.h"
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
constexpr std::chrono::milliseconds kTypingDelayRemapped{100};
// The paste key's presses and releases go out without pauses between them.
// xdotool's default (12 ms) sleeps 6 ms after each press and release, so the
// key that pastes came 6 ms after its modifier and the tool ended 18 ms after
// it. Pauses matter only for a key xdotool has to map first, as for typing:
// a key off the keyboard map (a layout without Latin letters) keeps them.
constexpr std::chrono::milliseconds kKeyDelay{0};
constexpr std::chrono::milliseconds kKeyDelayRemapped{12};
// How long to wait for held keys to come up before sending anyway. A key of
// the dictation hotkey still held keeps our own passive grab active, and the
// X server would then deliver the synthetic Ctrl+V to us instead of the
// focused application.
constexpr std::chrono::milliseconds kKeysUpWait{2000};
constexpr std::chrono::milliseconds kKeysUpPoll{25};
// The tool prints nothing worth keeping; a small cap bounds a chatty one.
constexpr std::size_t kToolOutputCap = 4096;

// Whether any key of the X keyboard is down. False on other displays. Call
// it on the main thread.
bool any_key_down() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return false;
  char keys[32] = {};
  XQueryKeymap(GDK_DISPLAY_XDISPLAY(display), keys);
  bool down = false;
  for (char byte : keys) down = down || byte != 0;
  return down;
}

// Whether the key of a combination in xdotool's notation ("ctrl+shift+v":
// the part after the last "+") is on the X keyboard map. True on other
// displays. Call it on the main thread.
bool key_on_keyboard_map(std::string_view keys) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return true;
  const std::size_t plus = keys.rfind('+');
  const std::string key(plus == std::string_view::npos ? keys : keys.substr(plus + 1));
  const KeySym keysym = XStringToKeysym(key.c_str());
  return keysym != NoSymbol && XKeysymToKeycode(GDK_DISPLAY_XDISPLAY(display), keysym) != 0;
}

struct ToolRun {
  std::vector<std::string> argv;
  std::chrono::milliseconds limit;
};

// The text typed in pieces of ASCII and of other characters, each with its
// own pause between keys, so that only characters off the keyboard map type
// slowly. Each piece gets time for all of its keys, so it never arrives cut
// short.
std::vector<ToolRun> typing_runs(std::string_view text) {
  std::vector<ToolRun> runs;
  std::size_t start = 0;
  while (start < text.size()) {
    const bool ascii = static_cast<unsigned char>(text[start]) < 0x80;
    std::size_t end = start;
    // UTF-8's continuation bytes are not ASCII either: a character stays whole.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) < 0x80) == ascii) ++end;
    const std::string_view piece = text.substr(start, end - start);
    const std::chrono::milliseconds delay = ascii ? kTypingDelay : kTypingDelayRemapped;
    // Code points, not bytes: each is one key press.
    const auto characters = std::count_if(piece.begin(), piece.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    runs.push_back({{"xdotool", "type", "--clearmodifiers", "--delay", std::to_string(delay.count()), "--",
                     std::string(piece)},
                    kToolLimit + 2 * delay * characters});
    start = end;
  }
  return runs;
}

// Takes our own grabs back when it goes, once they were let go of.
class GrabsPaused {
 public:
  explicit GrabsPaused(const OwnGrabsPause& pause) : pause_(pause) {}
  ~GrabsPaused() {
    if (paused_) pause_(false);
  }
  GrabsPaused(const GrabsPaused&) = delete;
  GrabsPaused& operator=(const GrabsPaused&) = delete;

  void pause() {
    if (!pause_ || paused_) return;
    pause_(true);
    paused_ = true;
  }

 private:
  const OwnGrabsPause& pause_;
  bool paused_ = false;
};

class XdotoolPasteKeystroke final : public PasteKeystroke {
 public:
  XdotoolPasteKeystroke(process::ProcessRunner& runner, FocusedClassReader focus, OwnGrabsPause pause_grabs)
      : runner_(runner), focus_(std::move(focus)), pause_grabs_(std::move(pause_grabs)) {}

  Result<bool> send(std::string_view text) override {
    const auto deadline = std::chrono::steady_clock::now() + kKeysUpWait;
    std::optional<FocusedWindowClass> focused;
    PasteWay way = paste_way_for({});
    bool key_on_map = true;
    GrabsPaused paused(pause_grabs_);
    // The keys, the focused window and our grabs in one turn of the main
    // loop: a loop busy painting the page takes its time to come round, and
    // each turn the paste waits for is time the text is not there yet.
    for (;;) {
      const bool last_look = std::chrono::steady_clock::now() >= deadline;
      bool waiting = false;
      call_on_main_thread([&] {
        if (!last_look && any_key_down()) {
          waiting = true;
          return;
        }
        focused = focus_();
        way = focused ? paste_way_for({focused->instance, focused->name}) : paste_way_for({});
        if (way.route == PasteRoute::kKeystroke) key_on_map = key_on_keyboard_map(way.keys);
        if (way.route != PasteRoute::kCopyOnly) paused.pause();
      });
      if (!waiting) break;
      std::this_thread::sleep_for(kKeysUpPoll);
    }
    if (debug_lines_enabled()) {
      // The transcript itself is never written out.
      debug_line("[clipboard] paste into " + (focused ? focused->instance + "/" + focused->name : "no focused window") +
                 ": " + (way.route == PasteRoute::kKeystroke ? std::string(way.keys)
                         : way.route == PasteRoute::kType   ? std::string("typed")
                                                            : std::string("copied only")));
    }
    std::vector<ToolRun> runs;
    switch (way.route) {
      case PasteRoute::kCopyOnly:
        return false;
      case PasteRoute::kType:
        runs = typing_runs(text);
        break;
      case PasteRoute::kKeystroke:
        runs.push_back({{"xdotool", "key", "--clearmodifiers", "--delay",
                         std::to_string((key_on_map ? kKeyDelay : kKeyDelayRemapped).count()),
                         std::string(way.keys)},
                        kToolLimit});
        break;
    }
    for (const ToolRun& run : runs) {
      Result<bool> sent = run_tool(run);
      if (!sent || !*sent) return sent;
    }
    return true;
  }

  std::string_view method() const override { return "x11-keystroke"; }

 private:
  Result<bool> run_tool(const ToolRun& run) {
    process::RunOptions options;
    options.time_limit = run.limit;
    options.output_cap = kToolOutputCap;
    Result<process::ProcessOutcome> outcome = runner_.run(run.argv, options);
    if (!outcome) {
      // A missing tool has always answered the system's bare text, and the
      // front end shows it as it is.
      if (outcome.error_kind() == ErrorKind::kNotFound) return fail(ErrorKind::kNotFound, std::strerror(ENOENT));
      return outcome.failure();
    }
    return outcome->succeeded();
  }

  process::ProcessRunner& runner_;
  FocusedClassReader focus_;
  OwnGrabsPause pause_grabs_;
};

}  // namespace

std::unique_ptr<PasteKeystroke> new_xdotool_paste_keystroke(process::ProcessRunner& runner,
                                                             FocusedClassReader focus, OwnGrabsPause pause_grabs) {
  return std::make_unique<XdotoolPasteKeystroke>(runner, std::move(focus), std::move(pause_grabs));
}

}  // namespace sevanto::clipboard
