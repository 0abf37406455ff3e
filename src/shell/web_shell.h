// The web-view application shell: a single-instance GTK application that
// creates the configured windows (hidden), serves them the embedded front end,
// carries their bridge calls and delivers events to their pages.
// run() and window() are main-thread only; the EventSink and WindowControl
// methods may be called from any thread (they post to the main thread).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_services.h"
#include "base/result.h"
#include "core/bridge_protocol.h"
#include "core/bridge_reply.h"
#include "shell/native_window_linux.h"

namespace sevanto::shell {

class AppWindow;

class WebShell final : public EventSink, public WindowControl, public NativeWindows {
 public:
  struct Handlers {
    // Once, on the main thread, right after both windows exist (hidden) and
    // the first window's page has started loading. An error text stops the
    // process with "Failed to setup app: {error}".
    std::function<Result<void>(WebShell&)> setup;
    // Once, on the main thread, for what the first screen does not need: when
    // the first window's page has painted its first content, or
    // kLaterSetupDelayMs after setup, whichever comes first. The other
    // windows' pages start loading just before; a window shown earlier stays
    // blank until then. Its errors stop the process as setup's do.
    std::function<Result<void>(WebShell&)> later_setup;
    // Another launch of the application, handed over to this one.
    std::function<void(WebShell&)> second_launch;
    // Every command call of a page (the application's and the shell's own).
    // Must answer `reply` exactly once, from any thread.
    std::function<void(WebShell&, AppWindow& from, BridgeCall call, BridgeReply reply)> commands;
    // The close policy: whether a window may really close.
    std::function<bool(AppWindow& window)> allow_close;
    // The Quit shortcut (Ctrl+Q).
    std::function<void(WebShell&)> quit;
  };

  // How long later_setup waits at most for the first window's first content:
  // a window started hidden never paints.
  static constexpr unsigned kLaterSetupDelayMs = 2000;

  explicit WebShell(Handlers handlers);
  ~WebShell() override;
  WebShell(const WebShell&) = delete;
  WebShell& operator=(const WebShell&) = delete;

  // Runs the application until it quits; answers the exit status. A second
  // launch hands over to the running copy and answers 0 at once.
  int run(const char* program_name);

  // The window with this label, or nullptr (also before the windows exist).
  AppWindow* window(std::string_view label);
  // Labels of the windows, in creation order.
  std::vector<std::string> labels() const;
  // The file behind a path that an "export-saved" event named, if this shell
  // saved it for a page.
  std::optional<std::string> saved_download(const std::string& shown_path) const;

  // NativeWindows
  GtkWindow* gtk_window_for(std::string_view label) override;
  WebKitWebView* web_view_for(std::string_view label) override;

  // EventSink
  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override;
  void emit_all(std::string_view event, const nlohmann::ordered_json& payload) override;
  // WindowControl
  void show_window(std::string_view label) override;
  void hide_window(std::string_view label) override;
  void exit(int status) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sevanto::shell
