/*
 * Builds the table rows that let a page read the application's identity, send events, and query or
 * change windows and monitors through GTK. Each row pairs a name with a ShellBody; on_window and
 * query_window wrap plain functions into bodies that first find the target window, while
 * set_position and set_size do that themselves because they read more arguments. Argument errors
 * collect in call.args and are checked once after reading. Positions, sizes and monitor areas are
 * answered in device pixels, GTK's logical points times the scale factor.
 */
#include <gtk/gtk.h>

#include <algorithm>

#include "shell/app_window_linux.h"
#include "shell/shell_commands.h"
#include "shell/web_shell.h"

#include "config/app_config.h"

namespace sevanto::shell {
namespace {

using json = nlohmann::ordered_json;

using ShellBody = std::function<Result<json>(WebShell& shell, CommandCall& call)>;

// The window a window command acts on: the "label" argument, or the caller.
// Reads the argument; answers nullptr for an unknown label or a bad argument.
AppWindow* target_window(WebShell& shell, CommandCall& call) {
  std::optional<std::string> label = call.args.optional_text("label");
  if (call.args.failed()) return nullptr;
  return shell.window(label ? *label : std::string(call.caller));
}

// target_window answers nullptr for two reasons; a failed argument is checked first, so a badly
// typed label is reported as such and not as a missing window.
Error no_window(CommandCall& call) {
  if (call.args.failed()) return call.args.failure();
  return fail(ErrorKind::kNotFound, "There is no window with that label.");
}

json size_json(int width, int height) { return {{"width", width}, {"height", height}}; }
json point_json(int x, int y) { return {{"x", x}, {"y", y}}; }

// GDK gives both rectangles in logical points; the monitor's own scale turns them into pixels, so
// 1920 x 1080 at scale 2 is answered as 3840 x 2160. No monitor gives JSON null, which lets
// callers pass on a failed lookup unchecked.
json monitor_json(GdkMonitor* monitor) {
  if (monitor == nullptr) return nullptr;
  const int scale = gdk_monitor_get_scale_factor(monitor);
  GdkRectangle geometry;
  GdkRectangle work_area;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work_area);
  const char* model = gdk_monitor_get_model(monitor);
  return {
      {"name", model != nullptr ? json(model) : json(nullptr)},
      {"scaleFactor", scale},
      {"position", point_json(geometry.x * scale, geometry.y * scale)},
      {"size", size_json(geometry.width * scale, geometry.height * scale)},
      {"workArea",
       {{"position", point_json(work_area.x * scale, work_area.y * scale)},
        {"size", size_json(work_area.width * scale, work_area.height * scale)}}},
  };
}

// A window operation that answers nothing.
ShellBody on_window(void (*action)(AppWindow&)) {
  return [action](WebShell& shell, CommandCall& call) -> Result<json> {
    AppWindow* window = target_window(shell, call);
    if (window == nullptr) return no_window(call);
    action(*window);
    // A null pointer becomes JSON null inside a successful Result: done, with no value to answer.
    return nullptr;
  };
}

// A window query.
ShellBody query_window(json (*query)(AppWindow&)) {
  return [query](WebShell& shell, CommandCall& call) -> Result<json> {
    AppWindow* window = target_window(shell, call);
    if (window == nullptr) return no_window(call);
    return query(*window);
  };
}

// The frame extents include the title bar and borders that the window manager adds. There is no
// GdkWindow until the GTK window is realized, so before that the position GTK holds is used.
json outer_position(AppWindow& window) {
  int x = 0;
  int y = 0;
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk_window != nullptr) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk_window, &frame);
    x = frame.x;
    y = frame.y;
  } else {
    gtk_window_get_position(window.gtk_window(), &x, &y);
  }
  return point_json(x * window.scale_factor(), y * window.scale_factor());
}

// The origin is the top left corner of the window's own surface in root coordinates, without the
// window manager's frame, so it can lie below and right of outer_position.
json inner_position(AppWindow& window) {
  int x = 0;
  int y = 0;
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk_window != nullptr) {
    gdk_window_get_origin(gdk_window, &x, &y);
  } else {
    gtk_window_get_position(window.gtk_window(), &x, &y);
  }
  return point_json(x * window.scale_factor(), y * window.scale_factor());
}

// GTK's size leaves out the window manager's frame; 800 x 600 at scale 2 is answered as 1600 x
// 1200.
json inner_size(AppWindow& window) {
  int width = 0;
  int height = 0;
  gtk_window_get_size(window.gtk_window(), &width, &height);
  return size_json(width * window.scale_factor(), height * window.scale_factor());
}

json outer_size(AppWindow& window) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk_window == nullptr) return inner_size(window);
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdk_window, &frame);
  return size_json(frame.width * window.scale_factor(), frame.height * window.scale_factor());
}

// A realized window is matched by GDK to the monitor it lies on; before that, the monitor at or
// nearest to its GTK position is taken.
json current_monitor(AppWindow& window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window.gtk_window()));
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk_window != nullptr) return monitor_json(gdk_display_get_monitor_at_window(display, gdk_window));
  int x = 0;
  int y = 0;
  gtk_window_get_position(window.gtk_window(), &x, &y);
  return monitor_json(gdk_display_get_monitor_at_point(display, x, y));
}

// The smallest rectangle holding every monitor, in logical points.
GdkRectangle monitors_bounds(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkRectangle bounds{0, 0, 0, 0};
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &geometry);
    // The first monitor replaces the zero rectangle instead of joining it: a union with it could
    // stretch the bounds to the origin when no monitor lies there.
    if (i == 0) {
      bounds = geometry;
    } else {
      gdk_rectangle_union(&bounds, &geometry, &bounds);
    }
  }
  // With no usable monitor area a fixed screen size is used, which keeps the lower limit in
  // set_position below the upper one, as std::clamp requires, and keeps set_size from shrinking a
  // window to nothing.
  if (bounds.width <= 0 || bounds.height <= 0) bounds = {0, 0, 1920, 1080};
  return bounds;
}

Result<json> set_position(WebShell& shell, CommandCall& call) {
  AppWindow* window = target_window(shell, call);
  const int x = call.args.i32("x");
  const int y = call.args.i32("y");
  if (call.args.failed()) return call.args.failure();
  if (window == nullptr) return no_window(call);
  const int scale = window->scale_factor();
  // Somewhere the monitors can show, or one screen beside them: X11 cannot
  // place a window past 32767, and no page needs it further out.
  const GdkRectangle bounds = monitors_bounds(window->gtk_window());
  // The page sends pixels and GTK moves in logical points, so the division undoes the scale. With
  // bounds from 0 to 1920 wide the limits are -1920 and 3840: at scale 2, x = 5000 becomes 2500
  // and stays, while 20000 becomes 10000 and is held at 3840.
  const int to_x = std::clamp(x / scale, bounds.x - bounds.width, bounds.x + 2 * bounds.width);
  const int to_y = std::clamp(y / scale, bounds.y - bounds.height, bounds.y + 2 * bounds.height);
  gtk_window_move(window->gtk_window(), to_x, to_y);
  return nullptr;
}

// Refuses sizes out of range and trims the rest, so a successful answer does not mean the exact
// size was applied: 3000 x 900 on a single 1920 x 1080 monitor is cut to 1920 x 900.
Result<json> set_size(WebShell& shell, CommandCall& call) {
  AppWindow* window = target_window(shell, call);
  const int width = call.args.i32("width");
  const int height = call.args.i32("height");
  if (call.args.failed()) return call.args.failure();
  if (window == nullptr) return no_window(call);
  if (width <= 0 || height <= 0) return fail(ErrorKind::kInvalidArgument, "A window size must be positive.");
  // A page asking for 25000 x 25000 once made a surface so large that the
  // web process ended. Past what any screen has, the request is a mistake;
  // below it, the window is kept to what the monitors together can show.
  constexpr int kLargestSize = 16384;
  if (width > kLargestSize || height > kLargestSize) {
    return fail(ErrorKind::kInvalidArgument, "A window size must be at most 16384 x 16384.");
  }
  const GdkRectangle bounds = monitors_bounds(window->gtk_window());
  const int fit_width = std::min(width, bounds.width);
  const int fit_height = std::min(height, bounds.height);
  // A window the user cannot resize (configured so, it has a size request on
  // its view) takes its size from that request. Left non-resizable for GTK,
  // it would take the web view's natural size, the size its page was last
  // laid out at, and could grow but never shrink; the user has no handle to
  // resize it either way.
  int request_width = -1;
  int request_height = -1;
  gtk_widget_get_size_request(GTK_WIDGET(window->web_view()), &request_width, &request_height);
  // A request above zero marks a window that this branch has handled before or that was configured
  // so. The second test alone would miss it next time, since the window is made resizable for GTK
  // below.
  if (request_width > 0 || !gtk_window_get_resizable(window->gtk_window())) {
    gtk_widget_set_size_request(GTK_WIDGET(window->web_view()), fit_width, fit_height);
    gtk_window_set_resizable(window->gtk_window(), TRUE);
  }
  gtk_window_resize(window->gtk_window(), fit_width, fit_height);
  return nullptr;
}

// Monitors are looked up on the display of the calling window; a caller without a window gets the
// default display.
GdkDisplay* display_of(WebShell& shell, CommandCall& call) {
  AppWindow* from = shell.window(call.caller);
  return from != nullptr ? gtk_widget_get_display(GTK_WIDGET(from->gtk_window())) : gdk_display_get_default();
}

Result<json> all_monitors(WebShell& shell, CommandCall& call) {
  GdkDisplay* display = display_of(shell, call);
  json monitors = json::array();
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
  }
  return monitors;
}

Result<json> primary_monitor(WebShell& shell, CommandCall& call) {
  GdkDisplay* display = display_of(shell, call);
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  // GDK may know no primary monitor, as on Wayland; the first one then takes its place, and with
  // none at all the answer is null.
  if (primary == nullptr && gdk_display_get_n_monitors(display) > 0) primary = gdk_display_get_monitor(display, 0);
  return monitor_json(primary);
}

// Serves both emit commands. The target is read only for emit_to, so a plain emit does not fail
// for lacking one.
Result<json> emit(WebShell& shell, CommandCall& call, bool to_one) {
  const std::string event = call.args.text("event");
  const json payload = call.args.optional_any("payload");
  const std::string target = to_one ? call.args.text("target") : std::string();
  if (call.args.failed()) return call.args.failure();
  if (event.empty()) return fail(ErrorKind::kInvalidArgument, "An event needs a name.");
  if (to_one) {
    shell.emit_to(target, event, payload);
  } else {
    shell.emit_all(event, payload);
  }
  return nullptr;
}

json text(std::string_view value) { return std::string(value); }

}  // namespace

void add_shell_commands(CommandTable& table, WebShell& shell) {
  const std::pair<const char*, ShellBody> rows[] = {
      {"plugin:app|version", [](WebShell&, CommandCall&) -> Result<json> { return text(config::identity().version); }},
      {"plugin:app|name", [](WebShell&, CommandCall&) -> Result<json> { return text(config::identity().product_name); }},
      {"plugin:app|identifier",
       [](WebShell&, CommandCall&) -> Result<json> { return text(config::identity().identifier); }},
      // Subscriptions live in the page itself; the shell delivers every event
      // addressed to the window.
      {"plugin:event|listen", [](WebShell&, CommandCall&) -> Result<json> { return nullptr; }},
      {"plugin:event|unlisten", [](WebShell&, CommandCall&) -> Result<json> { return nullptr; }},
      {"plugin:event|emit", [](WebShell& s, CommandCall& call) { return emit(s, call, false); }},
      {"plugin:event|emit_to", [](WebShell& s, CommandCall& call) { return emit(s, call, true); }},
      {"plugin:window|get_all_windows", [](WebShell& s, CommandCall&) -> Result<json> { return s.labels(); }},
      {"plugin:window|show", on_window([](AppWindow& w) { w.show(); })},
      {"plugin:window|hide", on_window([](AppWindow& w) { w.hide(); })},
      {"plugin:window|set_focus", on_window([](AppWindow& w) {
         if (gtk_window_get_accept_focus(w.gtk_window())) w.focus();
       })},
      {"plugin:window|unminimize", on_window([](AppWindow& w) { w.unminimize(); })},
      {"plugin:window|set_position", set_position},
      {"plugin:window|set_size", set_size},
      {"plugin:window|start_dragging", on_window([](AppWindow& w) { w.start_dragging(); })},
      {"plugin:window|inner_position", query_window(inner_position)},
      {"plugin:window|outer_position", query_window(outer_position)},
      {"plugin:window|inner_size", query_window(inner_size)},
      {"plugin:window|outer_size", query_window(outer_size)},
      {"plugin:window|scale_factor", query_window([](AppWindow& w) { return json(w.scale_factor()); })},
      {"plugin:window|is_visible", query_window([](AppWindow& w) { return json(w.is_visible()); })},
      {"plugin:window|is_focused", query_window([](AppWindow& w) { return json(w.is_focused()); })},
      {"plugin:window|is_minimized", query_window([](AppWindow& w) { return json(w.is_minimized()); })},
      {"plugin:window|current_monitor", query_window(current_monitor)},
      {"plugin:window|primary_monitor", primary_monitor},
      {"plugin:window|available_monitors", all_monitors},
  };
  // Each handler holds its own copy of the body because rows is gone once this function returns,
  // but the shell by reference.
  for (const auto& [name, body] : rows) {
    table.add({name, CommandMode::kMainThread,
               [&shell, body = body](CommandCall& call) { return body(shell, call); }, {},
               CommandAccess::kAccessRules});
  }
}

}  // namespace sevanto::shell
