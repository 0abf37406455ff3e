// The GTK windows behind the labels, for Linux modules that do window work of
// their own (the companion panel). Main thread only.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

namespace sevanto::shell {

class NativeWindows {
 public:
  virtual ~NativeWindows() = default;
  // The window with this label, or nullptr when there is none (yet).
  virtual GtkWindow* gtk_window_for(std::string_view label) = 0;
  virtual WebKitWebView* web_view_for(std::string_view label) = 0;
};

}  // namespace sevanto::shell
