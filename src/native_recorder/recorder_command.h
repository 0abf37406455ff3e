// The commands that the recorder worker serves, one at a time, in the order
// they were queued. Each carries the sending end of its own reply queue,
// used for exactly one value; a reply end dropped without a value tells the
// waiting command that the worker went away.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/result.h"
#include "native_recorder/channel.h"
#include "native_recorder/recorder_types.h"

namespace sevanto {
class EventSink;
struct AppLifecycle;
}

namespace sevanto::recorder {

struct StartCommand {
  // Where the capture callback sends "companion-audio-levels". Outlives the
  // recording (the application's event sink lives for the process).
  EventSink* events = nullptr;
  // Level events stop once the application is quitting: the windows that
  // `events` reaches are torn down before the recorder. May be null.
  const AppLifecycle* lifecycle = nullptr;
  // As received: not trimmed; nullopt means the default input device.
  std::optional<std::string> device_name;
  Sender<Result<NativeRecordingStarted>> reply;
};

struct StopCommand {
  Sender<Result<NativeRecordingStopped>> reply;
};

struct ListInputDevicesCommand {
  Sender<InputDeviceList> reply;  // listing cannot fail on the worker
};

struct RecorderCommand {
  std::variant<StartCommand, StopCommand, ListInputDevicesCommand> value;
};

}  // namespace sevanto::recorder
