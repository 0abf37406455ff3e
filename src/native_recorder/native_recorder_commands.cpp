#include <future>
#include <memory>
#include <utility>

#include "app/app_context.h"
#include "app/command_table.h"
#include "native_recorder/channel.h"
#include "native_recorder/native_recorder.h"
#include "native_recorder/native_recorder_state.h"
#include "native_recorder/recorder_command.h"
#include "runtime/async_runtime.h"

namespace sevanto {
namespace {

using recorder::InputDeviceList;
using recorder::NativeRecordingStarted;
using recorder::NativeRecordingStopped;

Result<void> send_to_worker(AppContext& app, recorder::RecorderCommand command) {
  if (!app.state.recorder) return fail("Native recorder state is unavailable.");
  return app.state.recorder->send_to_worker(std::move(command));
}

// One blocking receive on the runtime's blocking pool, awaited here. A reply
// queue closed without a value, or a wait that never ran (the runtime is
// shutting down), answers `lost_reply`.
template <class T>
Result<T> reply_from_worker(AsyncRuntime& runtime, recorder::Receiver<T> replies, const char* lost_reply) {
  auto promise = std::make_shared<std::promise<std::optional<T>>>();
  std::future<std::optional<T>> answer = promise->get_future();
  auto shared_replies = std::make_shared<recorder::Receiver<T>>(std::move(replies));
  runtime.post_blocking([promise, shared_replies] { promise->set_value(shared_replies->receive()); });
  promise.reset();  // only the blocking task holds it now
  try {
    std::optional<T> value = answer.get();
    if (!value) return fail(lost_reply);
    return std::move(*value);
  } catch (const std::future_error&) {
    return fail(lost_reply);
  }
}

// Sends the command built around a fresh reply end, then waits for the reply.
template <class T, class MakeCommand>
Result<T> ask_worker(AppContext& app, const char* lost_reply, MakeCommand make_command) {
  auto [reply_sender, reply_receiver] = recorder::make_channel<T>();
  if (Result<void> sent = send_to_worker(app, make_command(std::move(reply_sender))); !sent) return fail(sent.error());
  return reply_from_worker(app.runtime, std::move(reply_receiver), lost_reply);
}

template <class T>
Result<nlohmann::ordered_json> as_json(Result<T> answer) {
  if (!answer) return fail(answer.error());
  return recorder::to_json(*answer);
}

Result<nlohmann::ordered_json> list_input_devices(CommandCall& call) {
  Result<InputDeviceList> answer = ask_worker<InputDeviceList>(
      call.app, "Native recorder worker stopped before listing microphones.", [](auto reply) {
        return recorder::RecorderCommand{recorder::ListInputDevicesCommand{std::move(reply)}};
      });
  return as_json(std::move(answer));
}

Result<nlohmann::ordered_json> start_native_recording(CommandCall& call) {
  std::optional<std::string> device_name = call.args.optional_text("deviceName");
  if (call.args.failed()) return call.args.failure();
  // The worker's reply is itself a value or the user's text.
  Result<Result<NativeRecordingStarted>> answer = ask_worker<Result<NativeRecordingStarted>>(
      call.app, "Native recorder worker stopped before recording started.", [&](auto reply) {
        return recorder::RecorderCommand{
            recorder::StartCommand{&call.app.events, &call.app.state.lifecycle, std::move(device_name),
                                   std::move(reply)}};
      });
  if (!answer) return fail(answer.error());
  return as_json(std::move(answer).value());
}

Result<nlohmann::ordered_json> stop_native_recording(CommandCall& call) {
  Result<Result<NativeRecordingStopped>> answer = ask_worker<Result<NativeRecordingStopped>>(
      call.app, "Native recorder worker stopped before recording ended.", [](auto reply) {
        return recorder::RecorderCommand{recorder::StopCommand{std::move(reply)}};
      });
  if (!answer) return fail(answer.error());
  return as_json(std::move(answer).value());
}

}  // namespace

void add_native_recorder_commands(CommandTable& table) {
  table.add({"list_input_devices", CommandMode::kAsync, list_input_devices});
  table.add({"start_native_recording", CommandMode::kAsync, start_native_recording});
  table.add({"stop_native_recording", CommandMode::kAsync, stop_native_recording});
}

}  // namespace sevanto
