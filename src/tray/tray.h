// The status-bar item "sevanto-tray": a microphone glyph with a four-entry
// menu whose first, disabled entry shows the status line. Owned by run();
// built once by the setup step and removed when the Tray is destroyed.
//
// On Linux the item is a StatusNotifierItem (libayatana-appindicator): the
// item and its menu are exported on the session bus whether or not a tray
// host is running. A host opens the menu on a click; the item cannot tell a
// left click from a right one, so "Show Sevanto" in the menu is the way back
// to the application window.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/result.h"
#include "tray/tray_menu.h"
#include "tray/tray_status.h"

namespace sevanto::tray {

inline constexpr std::string_view kTrayId = "sevanto-tray";

class Tray {
 public:
  // Builds nothing yet. `targets` must outlive the Tray.
  explicit Tray(TrayMenuTargets targets);
  // Main thread; removes the item from the bus.
  ~Tray();
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  // Builds the item with its menu and installs the status line's setter into
  // status(); the latest status line and tooltip set before show at once.
  // Main thread only; call once. Fails with the system's text when
  // the glyph cannot be written where the tray host can read it.
  Result<void> build();

  TrayStatus& status() { return status_; }

  // Sets the item's tooltip. Any thread: the change is posted to the main
  // thread, after every change posted before it. Before the item exists the
  // tooltip is kept for it; once it is gone nothing happens.
  void set_tooltip(std::string tooltip);

 private:
  struct Item;
  TrayMenuTargets targets_;
  TrayStatus status_;
  std::mutex item_mutex_;
  std::shared_ptr<Item> item_;  // guarded by item_mutex_; shared with changes posted to the main thread
  std::string tooltip_;         // guarded by item_mutex_; the latest one set
};

}  // namespace sevanto::tray
