// The floor that Sevanto's start-up is measured against (bench/startup.py):
// a bare WebKitGTK window with one view, a tiny page served from a custom
// scheme, the web-process sandbox on and hardware acceleration "never", with
// compositing switched off while the context is made, as Sevanto does for
// views that never composite.
//
// Prints three lines on standard output, in milliseconds, taken the way
// Sevanto's test build takes them (the first two since the epoch):
//   load-finished <ms>   the view's WEBKIT_LOAD_FINISHED, in this process
//   first-content <ms>   the page's first-contentful-paint entry
//   page-phases <origin> <html> <scripts> <load> <content>
//                        the page's time origin (epoch ms), then from there
//                        its HTML received, DOMContentLoaded, load event done
//                        and first content
// then keeps running until it is terminated, so its memory can be read.
//
// With --page FILE [--size WxH] it shows that page instead, in an undecorated
// window of that size (bench/companion_animation.py: the floor of the
// companion's animation), and prints four times a second how many times the view
// has painted:
//   painted <count> <ms>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kScheme[] = "bare";
constexpr char kPage[] =
    "<!doctype html><html lang='en'><head><meta charset='utf-8'><title>Bare</title>"
    "<style>body{margin:0;display:grid;place-items:center;height:100vh;"
    "font-family:system-ui,sans-serif;background:#f6f5f2;color:#23262b}</style></head>"
    "<body><h1>Bare</h1></body></html>";

// Same scripts as bench/startup.py runs in Sevanto's page: the epoch of
// first content, then the page's own milestones from its time origin.
constexpr char kFirstContentScript[] =
    "const find = (entries) => entries.find((e) => e.name === 'first-contentful-paint');"
    "const entry = find(performance.getEntriesByType('paint')) ?? await new Promise((resolve) => {"
    "  new PerformanceObserver((list, observer) => {"
    "    const found = find(list.getEntries());"
    "    if (found) { observer.disconnect(); resolve(found); }"
    "  }).observe({ type: 'paint', buffered: true });"
    "});"
    "const navigation = performance.getEntriesByType('navigation')[0];"
    "const phases = [performance.timeOrigin, navigation.responseEnd, navigation.domContentLoadedEventStart,"
    "                navigation.loadEventEnd, entry.startTime];"
    "return `first-content ${(performance.timeOrigin + entry.startTime).toFixed(1)}\\n`"
    "     + `page-phases ${phases.map((value) => value.toFixed(1)).join(' ')}\\n`;";

double now_epoch_ms() { return static_cast<double>(g_get_real_time()) / 1000.0; }

std::string page = kPage;
long painted = 0;

void serve_page(WebKitURISchemeRequest* request, gpointer /*unused*/) {
  GInputStream* stream = g_memory_input_stream_new_from_data(page.data(), static_cast<gssize>(page.size()), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(page.size()), "text/html");
  g_object_unref(stream);
}

gboolean count_paint(GtkWidget* /*view*/, cairo_t* /*cairo*/, gpointer /*unused*/) {
  ++painted;
  return FALSE;
}

gboolean report_paints(gpointer /*unused*/) {
  std::printf("painted %ld %.1f\n", painted, now_epoch_ms());
  std::fflush(stdout);
  return G_SOURCE_CONTINUE;
}

void on_first_content(GObject* view, GAsyncResult* result, gpointer /*unused*/) {
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value == nullptr) {
    std::fprintf(stderr, "bare_webview: reading first-contentful-paint failed: %s\n", error->message);
    g_clear_error(&error);
    return;
  }
  gchar* lines = jsc_value_to_string(value);
  std::fputs(lines, stdout);
  g_free(lines);
  std::fflush(stdout);
  g_object_unref(value);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer /*unused*/) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::printf("load-finished %.1f\n", now_epoch_ms());
  std::fflush(stdout);
  webkit_web_view_call_async_javascript_function(view, kFirstContentScript, -1, nullptr, nullptr, nullptr,
                                                 nullptr, on_first_content, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "bare_webview: cannot open the display\n");
    return 1;
  }
  const char* page_file = nullptr;
  int width = 1240;  // Sevanto's main window
  int height = 820;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--page") == 0) {
      page_file = argv[i + 1];
    } else if (std::strcmp(argv[i], "--size") != 0 || std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
      std::fprintf(stderr, "usage: sevanto_bare_webview [--page FILE] [--size WxH]\n");
      return 2;
    }
  }
  if (page_file != nullptr) {
    gchar* contents = nullptr;
    GError* error = nullptr;
    if (!g_file_get_contents(page_file, &contents, nullptr, &error)) {
      std::fprintf(stderr, "bare_webview: %s\n", error->message);
      return 1;
    }
    page = contents;
    g_free(contents);
  }
  const bool leave_variable_alone = g_getenv("WEBKIT_DISABLE_COMPOSITING_MODE") != nullptr;
  if (!leave_variable_alone) g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", TRUE);
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_register_uri_scheme(context, kScheme, serve_page, nullptr, nullptr);
  if (!leave_variable_alone) g_unsetenv("WEBKIT_DISABLE_COMPOSITING_MODE");

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, nullptr));
  g_object_unref(settings);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare WebKitGTK");
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  if (page_file != nullptr) {
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    g_signal_connect_after(view, "draw", G_CALLBACK(count_paint), nullptr);
    g_timeout_add(250, report_paints, nullptr);
  }
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  webkit_web_view_load_uri(view, "bare://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  g_object_unref(context);
  return 0;
}
