#include "app/setup.h"

#include "app/app_context.h"

namespace sevanto {

Result<void> run_setup_step(AppContext& app, LaunchKind launch_kind) {
  // The history database opens here once the storage module exists; until
  // then there is no database to fail.
  // The status-bar item is built here once its module exists.
  if (launch_kind == LaunchKind::kManual) app.windows.show_window("main");
  // The companion panel conversion and its hit-test poller start here once
  // the companion module exists.
  // The update schedule starts here (5 s after a manual launch, 60 s after a
  // launch at login) once the updater exists.
  return {};
}

}  // namespace sevanto
