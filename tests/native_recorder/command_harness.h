// Runs the recorder's command rows the way the dispatcher does, over a
// recorder state of the test's own and a recording event sink.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/command_table.h"
#include "core/lifecycle.h"
#include "fake_audio_input.h"
#include "native_recorder/native_recorder.h"
#include "native_recorder/native_recorder_state.h"
#include "support/command_harness.h"

namespace sevanto::native_recorder::testing {

class RecorderCommands {
 public:
  explicit RecorderCommands(std::unique_ptr<NativeRecorderState> recorder) : recorder_(std::move(recorder)) {
    add_native_recorder_commands(table_, *recorder_, events_, lifecycle_);
  }

  // The row's answer; an error when the row does not exist.
  Result<nlohmann::ordered_json> invoke(const std::string& command,
                                        const nlohmann::ordered_json& args = nlohmann::ordered_json::object()) {
    return harness_.invoke(command, args);
  }

  const CommandTable& table() const { return table_; }
  NativeRecorderState& recorder() { return *recorder_; }
  RecordingEvents& events() { return events_; }
  AppLifecycle& lifecycle() { return lifecycle_; }

 private:
  std::unique_ptr<NativeRecorderState> recorder_;
  RecordingEvents events_;
  AppLifecycle lifecycle_;
  CommandTable table_;
  sevanto::testing::CommandHarness harness_{table_};
};

}  // namespace sevanto::native_recorder::testing
