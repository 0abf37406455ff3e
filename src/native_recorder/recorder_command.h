// The commands that the recorder worker serves, one at a time, in the order
// they were queued. Each carries its own one-shot reply; a reply dropped
// without a value tells the command that the worker went away.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/result.h"
#include "core/completion.h"
#include "native_recorder/recorder_types.h"

namespace sevanto {
class EventSink;
class AppLifecycle;
}

namespace sevanto::native_recorder {

struct StartCommand {
  // Where the capture callback sends "companion-audio-levels". Outlives the
  // recording (the application's event sink lives for the process).
  EventSink* events = nullptr;
  // Level events stop once the application is quitting: the windows that
  // `events` reaches are torn down before the recorder. May be null.
  const AppLifecycle* lifecycle = nullptr;
  // As received: not trimmed; nullopt means the default input device.
  std::optional<std::string> device_name;
  Completion<Result<NativeRecordingStarted>> reply;
};

struct StopCommand {
  Completion<Result<NativeRecordingStopped>> reply;
};

struct ListInputDevicesCommand {
  Completion<InputDeviceList> reply;  // listing cannot fail on the worker
};

struct RecorderCommand {
  std::variant<StartCommand, StopCommand, ListInputDevicesCommand> value;
};

}  // namespace sevanto::native_recorder
