/*
 * Connects the updater to its callers: two asynchronous table rows, one for a check and one for an
 * installation, and a repeating background check. Both kinds of check go through check_and_notify;
 * a requested one answers its reply with the result, a scheduled one only reports that it has
 * ended.
 */
#include "updater/updater_commands.h"

#include <memory>

#include "autostart/launch_kind.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "updater/install_layout.h"
#include "updater/update_check.h"
#include "updater/update_installer.h"
#include "updater/update_schedule.h"

namespace sevanto::updater {

void add_updater_commands(CommandTable& table, UpdaterParts parts, process::ProcessRunner& runner) {
  // Both handlers share this one copy, but the references inside it still point at objects the
  // caller owns.
  auto shared = std::make_shared<UpdaterParts>(std::move(parts));
  table.add_async("updater_check_now", [shared](CommandCall&, CommandReply reply) {
    check_and_notify(shared->client, shared->settings, shared->events, shared->find_installation,
                     reply.cancellation(),
                     [reply](nlohmann::ordered_json result) { reply.answer(std::move(result)); });
  });

  // One installer serves every call, so its busy flag can refuse a second installation while the
  // first still runs.
  auto installer = std::make_shared<UpdateInstaller>(InstallerParts{
      .client = shared->client,
      .runtime = shared->runtime,
      .runner = runner,
      .settings = shared->settings,
      .find_installation = shared->find_installation,
      .mark_next_start_as_manual = [] { autostart::mark_next_start_as_manual(); },
  });
  table.add_async("updater_install", [shared, installer](CommandCall&, CommandReply reply) {
    installer->install(reply.cancellation(), [shared, reply](Result<std::filesystem::path> installed) {
      if (!installed) {
        reply.answer(installed.failure());
        return;
      }
      // The answer goes out first, because restart_into ends the event loop.
      reply.answer(nlohmann::ordered_json(nullptr));
      if (shared->restart_into) shared->restart_into(installed.value());
    });
  });
}

void schedule_initial_update_check(const UpdaterParts& parts, std::chrono::milliseconds first_delay,
                                   CancellationToken cancellation) {
  if (!parts.settings.schedule_enabled) return;
  // Settings and find_installation are copied, so `parts` may go away after this call; client and
  // events are held by reference and may not.
  auto check = [&client = parts.client, &events = parts.events, settings = parts.settings,
                find_installation = parts.find_installation, cancellation](std::function<void()> finished) {
    // finished() arms the next tick; if it were not called, the schedule would end here.
    check_and_notify(client, settings, events, find_installation, cancellation,
                     [finished = std::move(finished)](const nlohmann::ordered_json&) { finished(); });
  };
  start_update_schedule(parts.runtime.executor(), first_delay, parts.settings.period, std::move(check),
                        std::move(cancellation));
}

}  // namespace sevanto::updater
