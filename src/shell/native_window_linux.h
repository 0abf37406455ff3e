// The GTK window behind a label, for Linux modules that do window work of
// their own (the status-bar item, the companion panel). Main thread only.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

namespace sevanto::shell {

// The window with this label, or nullptr when there is none (yet).
GtkWindow* gtk_window_for(std::string_view label);
WebKitWebView* web_view_for(std::string_view label);

}  // namespace sevanto::shell
