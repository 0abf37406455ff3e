// Runs the recorder's command rows the way the dispatcher does: with the
// application context of a real async runtime, a recorder state and a
// recording event sink.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app_context.h"
#include "app/command_table.h"
#include "fake_audio_input.h"
#include "native_recorder/native_recorder.h"
#include "native_recorder/native_recorder_state.h"
#include "runtime/async_runtime.h"

namespace sevanto::recorder::testing {

class NoWindows final : public WindowControl {
 public:
  void show_window(std::string_view) override {}
  void hide_window(std::string_view) override {}
  void exit(int) override {}
};

class RecorderCommands {
 public:
  explicit RecorderCommands(std::unique_ptr<NativeRecorderState> recorder) {
    state_.recorder = std::move(recorder);
    add_native_recorder_commands(table_);
  }

  // The row's answer; asserts that the row exists.
  Result<nlohmann::ordered_json> invoke(const std::string& command, const nlohmann::ordered_json& args = nlohmann::ordered_json::object()) {
    const CommandRow* row = table_.find(command);
    if (row == nullptr) return fail("no row " + command);
    CommandArgs command_args(command, args);
    CommandCall call{command_args, app_, "main"};
    return row->body(call);
  }

  const CommandTable& table() const { return table_; }
  RecordingEvents& events() { return events_; }
  AppState& state() { return state_; }

 private:
  CommandTable table_;
  AppState state_;
  RecordingEvents events_;
  NoWindows windows_;
  AsyncRuntime runtime_;
  AppContext app_{state_, events_, windows_, runtime_};
};

}  // namespace sevanto::recorder::testing
