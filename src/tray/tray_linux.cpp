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

#include "config/app_config.h"
#include "core/main_thread.h"
#include "tray/tray.h"
#include "tray/tray_glyph.h"
#include "tray/tray_menu.h"

namespace sevanto::tray {
namespace {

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

void on_entry_activated(GtkMenuItem* item, gpointer targets) {
  const auto* id = static_cast<const std::string_view*>(g_object_get_data(G_OBJECT(item), "sevanto-tray-entry"));
  if (id != nullptr) handle_tray_menu_entry(*static_cast<const TrayMenuTargets*>(targets), *id);
}

}  // namespace

// The item and its menu. Main thread only; changes posted from other threads
// hold it shared, so one that arrives after the Tray is gone finds it empty.
struct Tray::Item {
  AppIndicator* indicator = nullptr;
  GtkWidget* menu = nullptr;

  ~Item() {
    if (indicator != nullptr) {
      app_indicator_set_status(indicator, APP_INDICATOR_STATUS_PASSIVE);
      g_object_unref(indicator);
    }
    if (menu != nullptr) g_object_unref(menu);
  }
};

Tray::Tray(TrayMenuTargets targets) : targets_(targets) {}

Tray::~Tray() {
  {
    std::lock_guard lock(status_.mutex);
    status_.set_status_line.reset();
  }
  std::lock_guard lock(item_mutex_);
  item_.reset();
}

Result<void> Tray::build() {
  Result<std::string> icon = write_glyph_file();
  if (!icon) return icon.failure();

  GtkWidget* menu = gtk_menu_new();
  GtkMenuItem* status_entry = nullptr;
  for (const TrayMenuEntry& entry : kTrayMenuEntries) {
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(menu_label(entry.text).c_str());
    gtk_widget_set_sensitive(item, entry.enabled);
    g_object_set_data(G_OBJECT(item), "sevanto-tray-entry", const_cast<std::string_view*>(&entry.id));
    // Also the disabled entry: if its activation arrives anyway (dbusmenu
    // passes events to insensitive items), the handler ignores its id.
    g_signal_connect(item, "activate", G_CALLBACK(on_entry_activated), &targets_);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    gtk_widget_show(item);
    if (entry.id == "status") status_entry = GTK_MENU_ITEM(item);
  }

  auto built = std::make_shared<Item>();
  built->menu = GTK_WIDGET(g_object_ref_sink(menu));
  built->indicator = app_indicator_new(std::string(kTrayId).c_str(), icon->c_str(),
                                       APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  app_indicator_set_menu(built->indicator, GTK_MENU(menu));
  {
    // A tooltip set from now on is posted after this one.
    std::lock_guard item_lock(item_mutex_);
    item_ = built;
    app_indicator_set_title(built->indicator, tooltip_.empty() ? std::string(kTrayDefaultText).c_str()
                                                                : tooltip_.c_str());
  }
  app_indicator_set_status(built->indicator, APP_INDICATOR_STATUS_ACTIVE);

  // The setter runs on the command thread and posts; the status entry lives
  // as long as the menu that the posted change holds.
  std::lock_guard lock(status_.mutex);
  status_.set_status_line = [weak = std::weak_ptr<Item>(built), status_entry](const std::string& line) {
    post_to_main_thread([weak, status_entry, label = menu_label(line)] {
      if (std::shared_ptr<Item> item = weak.lock()) gtk_menu_item_set_label(status_entry, label.c_str());
    });
  };
  if (status_.line) (*status_.set_status_line)(*status_.line);
  return {};
}

void Tray::set_tooltip(std::string tooltip) {
  std::weak_ptr<Item> weak;
  {
    std::lock_guard lock(item_mutex_);
    tooltip_ = tooltip;
    weak = item_;
  }
  // The StatusNotifierItem's title is what hosts show when hovering the item.
  post_to_main_thread([weak, tooltip = std::move(tooltip)] {
    if (std::shared_ptr<Item> item = weak.lock()) app_indicator_set_title(item->indicator, tooltip.c_str());
  });
}

}  // namespace sevanto::tray
