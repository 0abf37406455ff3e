// The status-bar item as a StatusNotifierItem with a dbusmenu menu.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <cerrno>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "runtime/main_thread.h"
#include "app/app_context.h"
#include "config/app_config.h"
#include "tray/tray.h"
#include "tray/tray_glyph.h"
#include "tray/tray_menu.h"

namespace sevanto {
namespace {

// The item, once built. Main thread only; it lives for the rest of the
// process, like the menu it owns.
AppIndicator* g_tray_item = nullptr;

// Tray hosts read the icon from a file. The glyph goes into the per-session
// runtime folder (or the cache folder where there is none).
Result<std::string> write_glyph_file() {
  const std::string folder =
      std::string(g_get_user_runtime_dir()) + "/" + std::string(config::identity().identifier);
  const std::string path = folder + "/sevanto-tray.png";
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    return fail("Unable to create the folder " + folder + " for the status-bar icon: " + g_strerror(errno));
  }
  static const TrayGlyph glyph = tray_glyph();
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(glyph.data(), GDK_COLORSPACE_RGB, TRUE, 8, kTrayGlyphSize,
                                               kTrayGlyphSize, kTrayGlyphSize * 4, nullptr, nullptr);
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", &error, nullptr);
  g_object_unref(pixbuf);
  if (!saved) {
    std::string text = "Unable to write the status-bar icon " + path + ": " + error->message;
    g_error_free(error);
    return fail(std::move(text));
  }
  return path;
}

// dbusmenu labels mark a mnemonic with "_", whatever the GTK item says, so a
// literal one is written twice (GTK reads it the same way with underlines on).
std::string menu_label(std::string_view text) {
  std::string label;
  for (char c : text) {
    if (c == '_') label += '_';
    label += c;
  }
  return label;
}

void on_entry_activated(GtkMenuItem* item, gpointer app) {
  const auto* id = static_cast<const std::string_view*>(g_object_get_data(G_OBJECT(item), "sevanto-tray-entry"));
  if (id != nullptr) handle_tray_menu_entry(*static_cast<AppContext*>(app), *id);
}

}  // namespace

Result<void> configure_tray(AppContext& app) {
  Result<std::string> icon = write_glyph_file();
  if (!icon) return fail(icon.error());

  GtkWidget* menu = gtk_menu_new();
  GtkMenuItem* status_entry = nullptr;
  for (const TrayMenuEntry& entry : kTrayMenuEntries) {
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(menu_label(entry.text).c_str());
    gtk_widget_set_sensitive(item, entry.enabled);
    g_object_set_data(G_OBJECT(item), "sevanto-tray-entry", const_cast<std::string_view*>(&entry.id));
    // Also the disabled entry: if its activation arrives anyway (dbusmenu
    // passes events to insensitive items), the handler ignores its id.
    g_signal_connect(item, "activate", G_CALLBACK(on_entry_activated), &app);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    gtk_widget_show(item);
    if (entry.id == "status") status_entry = GTK_MENU_ITEM(item);
  }

  g_tray_item = app_indicator_new(std::string(kTrayId).c_str(), icon->c_str(),
                                  APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  app_indicator_set_title(g_tray_item, std::string(kTrayDefaultText).c_str());
  app_indicator_set_menu(g_tray_item, GTK_MENU(menu));
  app_indicator_set_status(g_tray_item, APP_INDICATOR_STATUS_ACTIVE);

  // The status entry stays alive with the menu, which the item keeps for the
  // life of the process; the setter runs on the command thread and posts.
  std::lock_guard lock(app.state.tray.mutex);
  app.state.tray.set_status_line = [status_entry](const std::string& line) {
    post_to_main_thread(
        [status_entry, label = menu_label(line)] { gtk_menu_item_set_label(status_entry, label.c_str()); });
  };
  return {};
}

void set_tray_tooltip(std::string tooltip) {
  // The StatusNotifierItem's title is what hosts show when hovering the item.
  post_to_main_thread([tooltip = std::move(tooltip)] {
    if (g_tray_item != nullptr) app_indicator_set_title(g_tray_item, tooltip.c_str());
  });
}

}  // namespace sevanto
