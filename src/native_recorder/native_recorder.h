// The recorder's commands: list_input_devices, start_native_recording and
// stop_native_recording. All three are asynchronous rows: each body queues
// its command for the recorder worker and returns; the worker's one-shot
// reply answers the call, so no thread waits for the worker.
#pragma once

namespace sevanto {
class AppLifecycle;
class CommandTable;
class EventSink;
}  // namespace sevanto::native_recorder

namespace sevanto::native_recorder {

class NativeRecorderState;

// `recorder`, `events` and `lifecycle` must outlive the table. The level
// events of a recording go to `events` until `lifecycle` is quitting.
void add_native_recorder_commands(CommandTable& table, NativeRecorderState& recorder, EventSink& events,
                                  const AppLifecycle& lifecycle);

}  // namespace sevanto::native_recorder
