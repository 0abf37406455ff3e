#include "app/run.h"

#include <gtk/gtk.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/commands.h"
#include "app/settling_exit.h"
#include "app/setup.h"
#include "app/test_commands.h"
#include "autostart/launch_kind.h"
#include "clipboard/clipboard.h"
#include "clipboard/paste_keystroke.h"
#include "companion/companion_native.h"
#include "config/app_config.h"
#include "core/async_runtime.h"
#include "core/command_thread.h"
#include "core/dispatcher.h"
#include "core/lifecycle.h"
#include "core/main_thread.h"
#include "global_shortcut/global_shortcuts.h"
#include "http/curl_http_client.h"
#include "links/external_opener.h"
#include "model_download/download_settings.h"
#include "native_recorder/native_recorder_state.h"
#include "process/process_runner.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/resource_folder.h"
#include "quorvel/system_probe.h"
#include "shell/app_window_linux.h"
#include "shell/web_shell.h"
#include "sounds/sounds.h"
#include "tray/tray.h"

namespace sevanto {
namespace {

// Closing "main" or "companion" only hides it until the application quits.
bool allow_close(const AppLifecycle& lifecycle, shell::AppWindow& window) {
  if (lifecycle.is_quitting()) return true;
  if (window.label() == "main" || window.label() == "companion") {
    window.hide();
    return false;
  }
  return true;
}

// The configuration's access rules: which windows may call which of the
// shell's own commands.
bool shell_command_allowed(std::string_view command, std::string_view caller) {
  const auto& windows = config::access_rules().windows;
  return config::is_shell_command_allowed(command) &&
         std::find(windows.begin(), windows.end(), caller) != windows.end();
}

// The executable to start in place of this process once the shell has shut
// down, set by a successful update installation.
class RestartRequest {
 public:
  void set(const std::filesystem::path& launcher) {
    std::lock_guard lock(mutex_);
    launcher_ = launcher;
  }
  std::optional<std::filesystem::path> get() const {
    std::lock_guard lock(mutex_);
    return launcher_;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<std::filesystem::path> launcher_;
};

// Replaces this process with `launcher`, with the same arguments less
// "--autostart". The marker is written again here, just before the start it
// is for, so a long download cannot make it stale. In place rather than a
// spawned copy: a new process started while this one still holds the single
// instance would hand over to it and end, leaving nothing running. Answers
// only when the start failed.
int restart_in_place(const std::filesystem::path& launcher, int argc, char** argv) {
  autostart::mark_next_start_as_manual();
  std::vector<std::string> arguments{launcher.string()};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--autostart") arguments.emplace_back(argv[i]);
  }
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(argument.data());
  vector.push_back(nullptr);
  ::execv(launcher.c_str(), vector.data());
  std::cerr << "error while restarting Sevanto: " << launcher.string() << ": " << std::strerror(errno) << "\n";
  return 1;
}

int run_until_quit(int argc, char** argv, RestartRequest& restart) {
  // Grabs, synthetic keystrokes and pointer queries are X11's: in a Wayland
  // session Sevanto runs through XWayland.
  gdk_set_allowed_backends("x11");
  // The window class the desktop entry's StartupWMClass names, whatever the
  // executable's file is called.
  gdk_set_program_class("Sevanto");

  // Everything the application owns, in the order it is built; destroyed in
  // reverse, after the executors have stopped below.
  AppLifecycle lifecycle;
  AsyncRuntime runtime;
  CommandThread command_thread;
  MainThreadExecutor main_thread;
  // Transfers still running when it goes (after the runtime has stopped) end
  // as cancelled.
  std::unique_ptr<http::HttpClient> http = http::new_curl_http_client();
  std::unique_ptr<links::ExternalOpener> opener = links::new_desktop_opener();
  std::unique_ptr<clipboard::Clipboard> clipboard = clipboard::new_system_clipboard();
  std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  std::unique_ptr<quorvel::SystemProbe> probe = quorvel::new_system_probe(*runner);
  // Starts the recorder worker thread.
  native_recorder::NativeRecorderState recorder;
  sounds::CuePlayer cues;
  quorvel::HardwareProbes hardware_probes(*probe);
  quorvel::DownloadsInProgress model_downloads;
  // Test builds may download files of their own: a catalogue to match them.
  const std::optional<quorvel::ModelCatalogue> test_catalogue = model_download::test_model_catalogue();
  quorvel::QuorvelApp quorvel_app{test_catalogue ? *test_catalogue : quorvel::ModelCatalogue::standard(),
                                  hardware_probes, model_downloads, *runner,
                                  quorvel::application_resource_folder()};
  quorvel_app.recordings = &recorder.recordings();

  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<tray::Tray> tray;
  std::unique_ptr<companion::CompanionPanel> companion;
  std::unique_ptr<SettlingExit> settling_exit;
  autostart::LaunchKind launch_kind = autostart::LaunchKind::kManual;
  const auto setup_targets = [&](shell::WebShell& s) {
    return SetupTargets{s, *tray, *companion, s, *http, runtime, lifecycle.cancellation()};
  };
  shell::WebShell shell({
      .setup =
          [&](shell::WebShell& s) -> Result<void> {
            Result<autostart::LaunchKind> kind = run_setup_step(setup_targets(s));
            if (!kind) return kind.failure();
            launch_kind = kind.value();
            return {};
          },
      .later_setup = [&](shell::WebShell& s) { return run_later_setup_step(setup_targets(s), launch_kind); },
      .second_launch = [](shell::WebShell& s) { s.show_window("main"); },
      .commands =
          [&](shell::WebShell&, shell::AppWindow& from, BridgeCall call, BridgeReply reply) {
            dispatcher->dispatch(std::move(call), from.label(), std::move(reply));
          },
      .allow_close = [&lifecycle](shell::AppWindow& window) { return allow_close(lifecycle, window); },
      .quit =
          [&](shell::WebShell&) {
            lifecycle.begin_quitting();
            settling_exit->exit(0);
          },
  });
  // Every way out of the application lets saves under way finish first.
  settling_exit = std::make_unique<SettlingExit>(shell, command_thread);
  tray = std::make_unique<tray::Tray>(tray::TrayMenuTargets{shell, *settling_exit, lifecycle});
  companion = std::make_unique<companion::CompanionPanel>(shell, shell);
  global_shortcut::GlobalShortcuts shortcuts(shell);
  std::unique_ptr<clipboard::PasteKeystroke> keystroke = clipboard::new_xdotool_paste_keystroke(
      *runner, clipboard::focused_window_class, [&shortcuts](bool pause) {
        call_on_main_thread([&] { pause ? shortcuts.suspend_grabs() : shortcuts.resume_grabs(); });
      });

  CommandTable table = build_command_table({
      .opener = *opener,
      .clipboard = *clipboard,
      .keystroke = *keystroke,
      .tray = *tray,
      .companion = *companion,
      .recorder = recorder,
      .cues = cues,
      .events = shell,
      .lifecycle = lifecycle,
      .runtime = runtime,
      .shell = shell,
      .quorvel = quorvel_app,
      .http = *http,
      .shortcuts = shortcuts,
      .runner = *runner,
      .restart_into =
          [&](const std::filesystem::path& launcher) {
            restart.set(launcher);
            lifecycle.begin_quitting();
            settling_exit->exit(0);
          },
  });
  add_test_hook_commands(table, runtime);
  dispatcher = std::make_unique<Dispatcher>(
      table, Dispatcher::Executors{command_thread, main_thread, runtime, runtime.engine_lane()}, shell_command_allowed,
      lifecycle.cancellation());

  // The configuration and the embedded front end are constant data compiled
  // into the executable: there is no context to build that could fail here.
  if (!gtk_init_check(&argc, &argv)) {
    const char* display = std::getenv("DISPLAY");
    std::cerr << "error while running Sevanto: cannot open display " << (display != nullptr ? display : "")
              << "\n";
    return 1;
  }
  const int status = shell.run(argv[0]);

  // However the loop ended, work still running is cancelled (a child program
  // killed, a download stopped) and the executors stop before the table and
  // the modules their jobs use go away.
  lifecycle.begin_quitting();
  command_thread.stop();
  runtime.stop();
  companion.reset();
  tray.reset();
  return status;
}

}  // namespace

int run(int argc, char** argv) {
  // Answered before anything starts, without a display: the updater asks a
  // new version this before it switches to it.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "Sevanto " << config::identity().version << "\n";
    return 0;
  }
  // The restart comes after run_until_quit has returned: every window,
  // thread and the single-instance registration are gone by then.
  RestartRequest restart;
  const int status = run_until_quit(argc, argv, restart);
  if (std::optional<std::filesystem::path> launcher = restart.get()) return restart_in_place(*launcher, argc, argv);
  return status;
}

}  // namespace sevanto
