// The application's complete command table: every module's rows, each with
// the objects its bodies act on.
#pragma once

#include <filesystem>
#include <functional>

#include "core/command_table.h"

namespace sevanto {

class AppLifecycle;
class AsyncRuntime;
class EventSink;
namespace links {
class ExternalOpener;
}
namespace native_recorder {
class NativeRecorderState;
}
namespace tray {
class Tray;
}
namespace companion {
class CompanionPanel;
}
namespace clipboard {
class Clipboard;
class PasteKeystroke;
}  // namespace clipboard
namespace sounds {
class CuePlayer;
}
namespace shell {
class WebShell;
}
namespace quorvel {
struct QuorvelApp;
}
namespace http {
class HttpClient;
}
namespace global_shortcut {
class GlobalShortcuts;
}
namespace process {
class ProcessRunner;
}

// What the rows act on; all must outlive the table.
struct CommandDependencies {
  links::ExternalOpener& opener;
  clipboard::Clipboard& clipboard;
  clipboard::PasteKeystroke& keystroke;
  tray::Tray& tray;
  companion::CompanionPanel& companion;
  native_recorder::NativeRecorderState& recorder;
  sounds::CuePlayer& cues;
  EventSink& events;
  const AppLifecycle& lifecycle;
  AsyncRuntime& runtime;
  shell::WebShell& shell;
  quorvel::QuorvelApp& quorvel;
  http::HttpClient& http;
  global_shortcut::GlobalShortcuts& shortcuts;
  process::ProcessRunner& runner;
  // After an installed update: quit, then start the new version in place.
  std::function<void(const std::filesystem::path& launcher)> restart_into;
};

CommandTable build_command_table(const CommandDependencies& deps);

}  // namespace sevanto
