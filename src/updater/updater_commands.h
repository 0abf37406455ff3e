// The updater's rows of the command table (updater_check_now,
// updater_install) and the background schedule the setup step starts.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/cancellation.h"
#include "updater/install_layout.h"
#include "updater/updater_settings.h"

namespace sevanto {
class AsyncRuntime;
class CommandTable;
class EventSink;
namespace http {
class HttpClient;
}
namespace process {
class ProcessRunner;
}
}  // namespace sevanto

namespace sevanto::updater {

// What the rows and the schedule act on; all must outlive them.
struct UpdaterParts {
  http::HttpClient& client;
  AsyncRuntime& runtime;
  EventSink& events;
  UpdaterSettings settings;
  // Called once after a successful installation, with the executable to
  // restart into: raises the quitting flag and ends the event loop; the
  // restart itself (execv) happens after the shell has shut down.
  std::function<void(const std::filesystem::path& launcher)> restart_into;
  // The installation an update replaces, or why there is none.
  std::function<Result<InstallLayout>()> find_installation = [] { return running_installation(); };
};

// updater_check_now answers a CheckResult; updater_install answers null
// after a successful installation and then calls `restart_into`. The new
// version's program is started through `runner`, which must outlive the
// table.
void add_updater_commands(CommandTable& table, UpdaterParts parts, process::ProcessRunner& runner);

// The schedule: the first check after `first_delay`, then one every
// settings.period, each with its event when an update exists and its result
// dropped. Does nothing when settings.schedule_enabled is false. Cancelling
// `cancellation` (at quit) stops it.
void schedule_initial_update_check(const UpdaterParts& parts, std::chrono::milliseconds first_delay,
                                   CancellationToken cancellation);

}  // namespace sevanto::updater
