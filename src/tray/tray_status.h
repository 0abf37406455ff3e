// The status-bar menu's status line. The item may be built after the first
// status is set: the latest line is kept and shown once the item exists.
// Thread-safe through its mutex.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sevanto::tray {

// The status line and tooltip at creation, and in place of a blank one.
inline constexpr std::string_view kTrayDefaultText = "Sevanto";

struct TrayStatus {
  std::mutex mutex;
  // The latest line set, none before the first.
  std::optional<std::string> line;
  // Sets the status line's text; installed by the status-bar item.
  std::optional<std::function<void(const std::string&)>> set_status_line;
};

}  // namespace sevanto::tray
