// Quitting lets the command thread finish what it already has (a history save
// sent right after a paste) before the event loop ends: jobs still queued at
// the end of the loop are dropped, and a save with them. It waits at most
// `limit`; the event loop keeps running meanwhile, so windows stay responsive
// and calls the pages have already sent still arrive and are served.
#pragma once

#include <chrono>

#include "core/app_services.h"
#include "core/command_thread.h"

namespace sevanto {

inline constexpr std::chrono::milliseconds kSettleLimit{2000};

class SettlingExit final : public WindowControl {
 public:
  // `windows` and `commands` must outlive it.
  SettlingExit(WindowControl& windows, CommandThread& commands, std::chrono::milliseconds limit = kSettleLimit)
      : windows_(windows), commands_(commands), limit_(limit) {}

  void show_window(std::string_view label) override { windows_.show_window(label); }
  void hide_window(std::string_view label) override { windows_.hide_window(label); }
  // Passes the exit on once the command thread has been idle for a moment,
  // or when `limit` has passed. Only the first call counts. Any thread; the
  // main loop must be running.
  void exit(int status) override;

 private:
  WindowControl& windows_;
  CommandThread& commands_;
  std::chrono::milliseconds limit_;
  bool settling_ = false;  // main thread only
};

}  // namespace sevanto
