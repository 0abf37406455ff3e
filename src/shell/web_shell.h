// The web-view application shell: a single-instance GTK application that
// creates the configured windows (hidden), serves them the embedded front end
// and carries their bridge calls. Main thread only unless a method says
// otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "shell/bridge_protocol.h"
#include "shell/bridge_reply.h"

namespace sevanto::shell {

class AppWindow;

class WebShell {
 public:
  struct Handlers {
    // Once, on the main thread, right after both windows exist (hidden).
    // An error text stops the process.
    std::function<Result<void>(WebShell&)> setup;
    // Another launch of the application, handed over to this one.
    std::function<void(WebShell&)> second_launch;
    // The application's own commands (any name that is not a shell command).
    // Must answer `reply` exactly once, from any thread.
    std::function<void(WebShell&, AppWindow& from, BridgeCall call, BridgeReply reply)> commands;
  };

  explicit WebShell(Handlers handlers);
  ~WebShell();
  WebShell(const WebShell&) = delete;
  WebShell& operator=(const WebShell&) = delete;

  // Runs the application until it quits; answers the exit status. A second
  // launch hands over to the running copy and answers 0 at once.
  int run(const char* program_name);

  // The window with this label, or nullptr (also before the windows exist).
  AppWindow* window(std::string_view label);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sevanto::shell
