/*
 * Runs the start-up work in two steps. The first opens the history, shows the main window and
 * promotes the companion panel; the launch kind it returns is passed into the second, which builds
 * the tray, starts the poller and schedules the update check.
 */
#include "app/setup.h"

#include <iostream>

#include "autostart/launch_kind.h"
#include "companion/companion_native.h"
#include "core/app_services.h"
#include "storage/history_database.h"
#include "tray/tray.h"
#include "updater/updater_commands.h"

namespace sevanto {

Result<autostart::LaunchKind> run_setup_step(const SetupTargets& targets) {
  const autostart::LaunchKind launch_kind = autostart::current_launch_kind();
  // Comes before any window is shown: a failure here ends the step with nothing on screen.
  if (Result<void> history = storage::init_database(); !history) return history.failure();
  if (launch_kind == autostart::LaunchKind::kManual) targets.windows.show_window("main");
  // A failed promotion is only logged, so the start goes on without it.
  if (Result<std::string> panel = targets.companion.promote(); panel) {
    std::cerr << "[companion] setup-time " << panel.value() << std::endl;
  } else {
    std::cerr << "[companion] setup-time panel promotion failed: " << panel.error() << std::endl;
  }
  return launch_kind;
}

Result<void> run_later_setup_step(const SetupTargets& targets, autostart::LaunchKind launch_kind) {
  // A tray failure returns early, so neither the poller nor the update check starts.
  if (Result<void> tray = targets.tray.build(); !tray) return tray;
  targets.companion.start_poller();
  const updater::UpdaterParts updates{targets.http, targets.runtime, targets.events, updater::updater_settings(), {}};
  updater::schedule_initial_update_check(
      updates, updates.settings.first_delay(launch_kind == autostart::LaunchKind::kLogin), targets.quit);
  return {};
}

}  // namespace sevanto
