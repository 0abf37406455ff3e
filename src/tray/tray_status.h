// The status-bar menu's status line: empty until the status-bar item exists;
// a status set before then changes nothing. Thread-safe through its mutex.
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
  // Sets the status line's text; installed by the status-bar item.
  std::optional<std::function<void(const std::string&)>> set_status_line;
};

}  // namespace sevanto::tray
