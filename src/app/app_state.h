// State shared by the whole process, created once by run() and reachable from
// every command and every thread for the life of the process.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "companion/companion_hit_state.h"
#include "native_recorder/native_recorder_state.h"

namespace sevanto {

// Whether the application is ending. Set once, by "Quit" or by the update
// installer; while false, closing a window only hides it.
struct AppLifecycle {
  std::atomic<bool> quitting{false};

  // Answers whether this call was the one that started quitting.
  bool begin_quitting() { return !quitting.exchange(true); }
  bool is_quitting() const { return quitting.load(); }
};

// The status-bar menu's status line. Empty until the status-bar item exists;
// a status set before then changes nothing.
struct TrayStatus {
  std::mutex mutex;
  // Sets the status line's text; installed by the status-bar item.
  std::optional<std::function<void(const std::string&)>> set_status_line;
};

struct AppState {
  AppLifecycle lifecycle;
  TrayStatus tray;
  std::unique_ptr<NativeRecorderState> recorder;
  CompanionHitState companion_hit;
};

}  // namespace sevanto
