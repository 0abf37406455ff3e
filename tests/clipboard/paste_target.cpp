// A stand-in for the application a transcript is pasted into, for the
// end-to-end tests. Two modes:
//
//   sevanto_paste_target
//     Shows a window with a multi-line text view, focuses it (there is no
//     window manager under Xvfb, so it takes the input focus itself) and
//     prints "focused" once it has the focus, then one line of JSON,
//     {"text": ..., "changedAtUs": ...}, with the whole text after every
//     change and when it changed (microseconds since the epoch).
//
//   sevanto_paste_target --offer-files URI...
//     Owns the clipboard the way a file manager's copy does: the URIs as
//     text/uri-list and their paths as plain text. Prints "owning" once it
//     owns the clipboard and exits when another client takes it over.
//
//   sevanto_paste_target --silent-owner
//     Owns the clipboard like a hung program: it never answers a request,
//     not even for the offered types. Exits when another client takes the
//     clipboard over, or after a minute.
#include <X11/Xlib.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

void print_line(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void on_changed(GtkTextBuffer* buffer, gpointer) {
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  print_line(nlohmann::ordered_json{{"text", text}, {"changedAtUs", g_get_real_time()}}.dump());
  g_free(text);
}

gboolean on_focus_in(GtkWidget*, GdkEvent*, gpointer) {
  static bool said = false;
  if (!said) print_line("focused");
  said = true;
  return FALSE;
}

gboolean on_map(GtkWidget* window, GdkEvent*, gpointer) {
  // Without a window manager this sets the X input focus directly; it only
  // works once the window is viewable.
  gtk_window_present(GTK_WINDOW(window));
  return FALSE;
}

int run_target() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Sevanto paste target");
  gtk_window_set_default_size(GTK_WINDOW(window), 400, 200);
  GtkWidget* view = gtk_text_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), "changed", G_CALLBACK(on_changed), nullptr);
  g_signal_connect(view, "focus-in-event", G_CALLBACK(on_focus_in), nullptr);
  g_signal_connect(window, "map-event", G_CALLBACK(on_map), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_grab_focus(view);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}

struct FileOffer {
  std::string uri_list;  // CRLF after each URI
  std::string paths;     // line feeds between paths
};

enum : guint { kUriList, kText };

void provide(GtkClipboard*, GtkSelectionData* data, guint info, gpointer user) {
  const auto& offer = *static_cast<FileOffer*>(user);
  if (info == kUriList) {
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                           reinterpret_cast<const guchar*>(offer.uri_list.data()),
                           static_cast<gint>(offer.uri_list.size()));
  } else {
    gtk_selection_data_set_text(data, offer.paths.data(), static_cast<gint>(offer.paths.size()));
  }
}

int offer_files(const std::vector<std::string>& uris) {
  static FileOffer offer;
  for (const std::string& uri : uris) {
    offer.uri_list += uri + "\r\n";
    gchar* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    if (!offer.paths.empty()) offer.paths += "\n";
    offer.paths += path != nullptr ? path : uri;
    g_free(path);
  }
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add(list, gdk_atom_intern_static_string("text/uri-list"), 0, kUriList);
  gtk_target_list_add_text_targets(list, kText);
  gint count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  const gboolean owned = gtk_clipboard_set_with_data(
      clipboard, targets, static_cast<guint>(count), provide, [](GtkClipboard*, gpointer) { gtk_main_quit(); }, &offer);
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
  if (!owned) return 1;
  print_line("owning");
  gtk_main();
  return 0;
}

int silent_owner() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  XSync(display, False);
  if (XGetSelectionOwner(display, clipboard) != window) return 1;
  print_line("owning");
  for (int tick = 0; tick < 600 && XGetSelectionOwner(display, clipboard) == window; ++tick) usleep(100'000);
  XCloseDisplay(display);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--silent-owner") return silent_owner();
  if (!gtk_init_check(&argc, &argv)) return 2;
  if (argc >= 2 && std::string(argv[1]) == "--offer-files") return offer_files({argv + 2, argv + argc});
  return run_target();
}
