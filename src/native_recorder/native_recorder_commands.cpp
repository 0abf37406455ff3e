#include <memory>
#include <utility>

#include "core/command_table.h"
#include "core/lifecycle.h"
#include "native_recorder/native_recorder.h"
#include "native_recorder/native_recorder_state.h"
#include "native_recorder/recorder_command.h"

namespace sevanto::native_recorder {
namespace {

using json = nlohmann::ordered_json;

template <class T>
Result<json> as_json(Result<T>&& answer) {
  if (!answer) return answer.failure();
  return to_json(std::move(*answer));
}
Result<json> as_json(const InputDeviceList& list) { return to_json(list); }

// Queues a command for the worker whose one-shot reply answers `reply` with
// the worker's value, or `lost_reply` when the worker drops it (it went away
// meanwhile). A command that cannot be queued answers why; its reply, dropped
// afterwards, then changes nothing.
template <class T, class MakeCommand>
void ask_worker(NativeRecorderState& recorder, const CommandReply& reply, const char* lost_reply,
                MakeCommand make_command) {
  Completion<T> answer([reply, lost_reply](std::optional<T> value) {
    reply.answer(value ? as_json(std::move(*value)) : Result<json>(fail(lost_reply)));
  });
  RecorderCommand command = make_command(std::move(answer));
  if (Result<void> sent = recorder.send_to_worker(std::move(command)); !sent) reply.answer(sent.failure());
}

}  // namespace

void add_native_recorder_commands(CommandTable& table, NativeRecorderState& recorder, EventSink& events,
                                  const AppLifecycle& lifecycle) {
  table.add_async("list_input_devices", [&recorder](CommandCall&, CommandReply reply) {
    ask_worker<InputDeviceList>(recorder, reply, "Native recorder worker stopped before listing microphones.",
                                [](auto answer) {
                                  return RecorderCommand{ListInputDevicesCommand{std::move(answer)}};
                                });
  });
  table.add_async("start_native_recording", [&recorder, &events, &lifecycle](CommandCall& call, CommandReply reply) {
    std::optional<std::string> device_name = call.args.optional_text("deviceName");
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    ask_worker<Result<NativeRecordingStarted>>(
        recorder, reply, "Native recorder worker stopped before recording started.", [&](auto answer) {
          return RecorderCommand{StartCommand{&events, &lifecycle, std::move(device_name), std::move(answer)}};
        });
  });
  // The finished recording's WAV bytes are kept, so that the page may name
  // it to the engine instead of sending its bytes back.
  table.add_async("stop_native_recording", [&recorder](CommandCall&, CommandReply reply) {
    ask_worker<Result<NativeRecordingStopped>>(
        recorder, reply, "Native recorder worker stopped before recording ended.", [&recorder](auto answer) {
          Completion<Result<NativeRecordingStopped>> keeping(
              [&recorder, answer = std::make_shared<decltype(answer)>(std::move(answer))](
                  std::optional<Result<NativeRecordingStopped>> stopped) {
                if (!stopped) return;  // dropping `answer` reports the lost reply
                if (*stopped) (*stopped)->recording_id = recorder.recordings().keep(std::move((*stopped)->wav));
                (*answer)(std::move(*stopped));
              });
          return RecorderCommand{StopCommand{std::move(keeping)}};
        });
  });
}

}  // namespace sevanto::native_recorder
