// The setup steps, on the main thread, once each: the first when the event
// loop has started and both windows exist (hidden), the later one once "main"
// has painted its first content (WebShell's later_setup).
#pragma once

#include "autostart/launch_kind.h"
#include "base/result.h"
#include "core/cancellation.h"

namespace sevanto {
namespace http {
class HttpClient;
}

namespace tray {
class Tray;
}
namespace companion {
class CompanionPanel;
}

class AsyncRuntime;
class EventSink;
class WindowControl;

struct SetupTargets {
  WindowControl& windows;
  tray::Tray& tray;
  companion::CompanionPanel& companion;
  // The update schedule's parts; it stops when `quit` is cancelled.
  EventSink& events;
  http::HttpClient& http;
  AsyncRuntime& runtime;
  CancellationToken quit;
};

// In order: the launch kind (autostart::current_launch_kind), the history
// database, showing "main" unless this is a launch at login, and the companion
// panel. Answers the launch kind; a database failure ends setup with its text,
// before "main" shows.
Result<autostart::LaunchKind> run_setup_step(const SetupTargets& targets);

// In order: the status-bar item, the companion's pointer poller, and the
// update schedule. A status-bar failure ends setup with its text; nothing
// after it runs.
Result<void> run_later_setup_step(const SetupTargets& targets, autostart::LaunchKind launch_kind);

}  // namespace sevanto
