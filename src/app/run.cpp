#include "app/run.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <iostream>

#include "app/app_context.h"
#include "app/command_table.h"
#include "app/commands.h"
#include "app/command_thread.h"
#include "app/dispatcher.h"
#include "app/setup.h"
#include "runtime/main_thread.h"
#include "runtime/async_runtime.h"
#include "shell/app_window_linux.h"
#include "shell/web_shell.h"

namespace sevanto {
namespace {

// Closing "main" or "companion" only hides it until the application quits.
bool allow_close(AppState& state, shell::AppWindow& window) {
  if (state.lifecycle.is_quitting()) return true;
  if (window.label() == "main" || window.label() == "companion") {
    window.hide();
    return false;
  }
  return true;
}

}  // namespace

int run(int argc, char** argv) {
  // Managed state for the whole process. Creating the recorder state starts
  // the recorder worker thread.
  AppState state;
  state.recorder = std::make_unique<NativeRecorderState>();

  AsyncRuntime runtime;
  CommandThread command_thread;
  MainThreadExecutor main_thread;
  const CommandTable table = build_command_table();

  // Plug-ins: global shortcuts, the updater and process control join here as
  // their modules land; the single-instance guard is the GTK application.
  std::unique_ptr<AppContext> app;
  std::unique_ptr<Dispatcher> dispatcher;
  shell::WebShell shell({
      .setup = [&](shell::WebShell&) { return run_setup_step(*app); },
      .second_launch = [](shell::WebShell& s) { s.show_window("main"); },
      .commands =
          [&](shell::WebShell&, shell::AppWindow& from, shell::BridgeCall call, shell::BridgeReply reply) {
            dispatcher->dispatch(std::move(call), from.label(), std::move(reply));
          },
      .allow_close = [&state](shell::AppWindow& window) { return allow_close(state, window); },
      .quit =
          [&state](shell::WebShell& s) {
            state.lifecycle.begin_quitting();
            s.exit(0);
          },
  });
  app = std::make_unique<AppContext>(AppContext{state, shell, shell, runtime});
  dispatcher = std::make_unique<Dispatcher>(table, *app, Dispatcher::Executors{command_thread, main_thread, runtime});

  // The configuration and the embedded front end are constant data compiled
  // into the executable: there is no context to build that could fail here.
  if (!gtk_init_check(&argc, &argv)) {
    const char* display = std::getenv("DISPLAY");
    std::cerr << "error while running Sevanto: cannot open display " << (display != nullptr ? display : "")
              << "\n";
    return 1;
  }
  return shell.run(argv[0]);
}

}  // namespace sevanto
