// The setup step: once, on the main thread, when the event loop has started
// and both windows exist (hidden).
#pragma once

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
// database, the status-bar item, showing "main" unless this is a launch at
// login, the companion panel and its pointer poller, and the update schedule.
// A database or status-bar failure ends setup with its text; nothing after it
// runs.
Result<void> run_setup_step(const SetupTargets& targets);

}  // namespace sevanto
