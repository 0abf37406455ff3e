// The recorder's commands: list_input_devices, start_native_recording and
// stop_native_recording. All three are asynchronous rows: each body queues
// its command for the recorder worker (NativeRecorderState) and waits, on
// the async runtime's blocking pool and without a time limit, for the one
// reply.
#pragma once

namespace sevanto {

class CommandTable;

void add_native_recorder_commands(CommandTable& table);

}  // namespace sevanto
