#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "core/main_thread.h"
#include "clipboard/paste_keystroke.h"
#include "process/process_runner.h"

namespace sevanto::clipboard {
namespace {

constexpr std::chrono::milliseconds kToolLimit{2000};  // the tool's process group is killed after this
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

class XdotoolPasteKeystroke final : public PasteKeystroke {
 public:
  explicit XdotoolPasteKeystroke(process::ProcessRunner& runner) : runner_(runner) {}

  Result<bool> send() override {
    const auto deadline = std::chrono::steady_clock::now() + kKeysUpWait;
    while (any_key_down() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kKeysUpPoll);

    process::RunOptions options;
    options.time_limit = kToolLimit;
    options.output_cap = kToolOutputCap;
    Result<process::ProcessOutcome> outcome =
        runner_.run({"xdotool", "key", "--clearmodifiers", "ctrl+v"}, options);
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
};

}  // namespace

std::unique_ptr<PasteKeystroke> new_xdotool_paste_keystroke(process::ProcessRunner& runner) {
  return std::make_unique<XdotoolPasteKeystroke>(runner);
}

}  // namespace sevanto::clipboard
