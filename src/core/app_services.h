// What modules reach of the running application: events to the windows'
// pages and window showing. Every method here is thread-safe; work that needs
// the main thread is posted there.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace sevanto {

// Sends named events with JSON payloads to the windows' pages.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) = 0;
  virtual void emit_all(std::string_view event, const nlohmann::ordered_json& payload) = 0;
};

// Shows and hides windows by label; a label without a window does nothing.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  // Show, un-minimise and focus, each failure ignored.
  virtual void show_window(std::string_view label) = 0;
  virtual void hide_window(std::string_view label) = 0;
  // Ends the event loop; the process exits with `status`.
  virtual void exit(int status) = 0;
};

}  // namespace sevanto
