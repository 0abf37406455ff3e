#include "tray/tray_menu.h"

#include "core/app_services.h"
#include "core/lifecycle.h"

namespace sevanto::tray {

void handle_tray_menu_entry(const TrayMenuTargets& targets, std::string_view id) {
  if (id == "show-main") {
    targets.windows.show_window("main");
  } else if (id == "hide-companion") {
    targets.events.emit_to("main", kCompanionHideRequestedEvent, nullptr);
    targets.windows.hide_window("companion");
  } else if (id == "quit") {
    // The flag first: the close requests that the exit brings must find it set.
    targets.lifecycle.begin_quitting();
    targets.windows.exit(0);
  }
}

}  // namespace sevanto::tray
