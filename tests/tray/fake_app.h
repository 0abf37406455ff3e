// An application context whose events and window requests are recorded as
// lines, in the order they were made.
#pragma once

#include <string>
#include <vector>

#include "app/app_context.h"
#include "runtime/async_runtime.h"

namespace sevanto {

// Writes each event and window request as one line of text into a single log, so a test can
// compare the order across both kinds. One object plays both roles, which is why it passes itself
// twice to the context.
class RecordingApp final : public EventSink, public WindowControl {
 public:
  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override {
    log.push_back("emit " + std::string(label) + " " + std::string(event) + " " + payload.dump());
  }
  void emit_all(std::string_view event, const nlohmann::ordered_json& payload) override {
    log.push_back("emit all " + std::string(event) + " " + payload.dump());
  }
  void show_window(std::string_view label) override { log.push_back("show " + std::string(label)); }
  void hide_window(std::string_view label) override { log.push_back("hide " + std::string(label)); }
  void exit(int status) override {
    // The suffix shows the quitting flag as it stands at this call; setting it afterwards leaves
    // the line without it.
    log.push_back("exit " + std::to_string(status) + (state.lifecycle.is_quitting() ? " quitting" : ""));
  }

  AppState state;
  AsyncRuntime runtime;
  // Its initialiser uses state and runtime, so both must stay declared above it: members are built
  // in declaration order.
  AppContext context{state, *this, *this, runtime};
  std::vector<std::string> log;
};

}  // namespace sevanto
