#include "tray/tray_menu.h"

#include "app/app_context.h"

namespace sevanto {

void handle_tray_menu_entry(AppContext& app, std::string_view id) {
  if (id == "show-main") {
    app.windows.show_window("main");
  } else if (id == "hide-companion") {
    app.events.emit_to("main", kCompanionHideRequestedEvent, nullptr);
    app.windows.hide_window("companion");
  } else if (id == "quit") {
    // The flag first: the close requests that the exit brings must find it set.
    app.state.lifecycle.begin_quitting();
    app.windows.exit(0);
  }
}

}  // namespace sevanto
