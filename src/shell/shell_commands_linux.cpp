#include <gtk/gtk.h>

#include <functional>
#include <map>

#include "config/app_config.h"
#include "shell/app_window_linux.h"
#include "shell/shell_commands.h"
#include "shell/web_shell.h"

namespace sevanto::shell {
namespace {

using json = nlohmann::ordered_json;

struct ShellCall {
  WebShell& shell;
  AppWindow& from;
  const json& args;
};

using ShellCommand = std::function<json(ShellCall&)>;

// The window a window command acts on: the "label" argument, or the caller.
AppWindow* target_window(ShellCall& call) {
  auto label = call.args.find("label");
  if (label == call.args.end() || label->is_null()) return &call.from;
  return label->is_string() ? call.shell.window(label->get<std::string>()) : nullptr;
}

json no_window() { return error_envelope("There is no window with that label."); }

Result<int> integer_arg(const json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_number()) return fail(std::string("A whole number is needed for ") + key + ".");
  return static_cast<int>(it->get<double>());
}

json size_json(int width, int height) { return {{"width", width}, {"height", height}}; }
json point_json(int x, int y) { return {{"x", x}, {"y", y}}; }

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
ShellCommand on_window(void (*action)(AppWindow&)) {
  return [action](ShellCall& call) {
    AppWindow* window = target_window(call);
    if (window == nullptr) return no_window();
    action(*window);
    return success_envelope(nullptr);
  };
}

// A window query.
ShellCommand query_window(json (*query)(AppWindow&)) {
  return [query](ShellCall& call) {
    AppWindow* window = target_window(call);
    return window == nullptr ? no_window() : success_envelope(query(*window));
  };
}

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

json current_monitor(AppWindow& window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window.gtk_window()));
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk_window != nullptr) return monitor_json(gdk_display_get_monitor_at_window(display, gdk_window));
  int x = 0;
  int y = 0;
  gtk_window_get_position(window.gtk_window(), &x, &y);
  return monitor_json(gdk_display_get_monitor_at_point(display, x, y));
}

json set_position(ShellCall& call) {
  AppWindow* window = target_window(call);
  if (window == nullptr) return no_window();
  Result<int> x = integer_arg(call.args, "x");
  Result<int> y = integer_arg(call.args, "y");
  if (!x) return error_envelope(x.error());
  if (!y) return error_envelope(y.error());
  const int scale = window->scale_factor();
  gtk_window_move(window->gtk_window(), *x / scale, *y / scale);
  return success_envelope(nullptr);
}

json set_size(ShellCall& call) {
  AppWindow* window = target_window(call);
  if (window == nullptr) return no_window();
  Result<int> width = integer_arg(call.args, "width");
  Result<int> height = integer_arg(call.args, "height");
  if (!width) return error_envelope(width.error());
  if (!height) return error_envelope(height.error());
  if (*width <= 0 || *height <= 0) return error_envelope("A window size must be positive.");
  // A window the user cannot resize takes its size from its content.
  if (!gtk_window_get_resizable(window->gtk_window())) {
    gtk_widget_set_size_request(GTK_WIDGET(window->web_view()), *width, *height);
  }
  gtk_window_resize(window->gtk_window(), *width, *height);
  return success_envelope(nullptr);
}

json start_dragging(ShellCall& call) {
  AppWindow* window = target_window(call);
  if (window == nullptr) return no_window();
  window->start_dragging();
  return success_envelope(nullptr);
}

json all_monitors(ShellCall& call) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(call.from.gtk_window()));
  json monitors = json::array();
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
  }
  return success_envelope(std::move(monitors));
}

json primary_monitor(ShellCall& call) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(call.from.gtk_window()));
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  if (primary == nullptr && gdk_display_get_n_monitors(display) > 0) primary = gdk_display_get_monitor(display, 0);
  return success_envelope(monitor_json(primary));
}

json emit(ShellCall& call, bool to_one) {
  auto event = call.args.find("event");
  if (event == call.args.end() || !event->is_string() || event->get_ref<const std::string&>().empty()) {
    return error_envelope("An event needs a name.");
  }
  const json payload = call.args.value("payload", json());
  if (!to_one) {
    call.shell.emit_all(event->get<std::string>(), payload);
    return success_envelope(nullptr);
  }
  auto target = call.args.find("target");
  if (target == call.args.end() || !target->is_string()) return error_envelope("An event needs a target window.");
  call.shell.emit_to(target->get<std::string>(), event->get<std::string>(), payload);
  return success_envelope(nullptr);
}

const std::map<std::string, ShellCommand, std::less<>>& shell_commands() {
  static const std::map<std::string, ShellCommand, std::less<>> commands{
      {"plugin:app|version", [](ShellCall&) { return success_envelope(std::string(config::identity().version)); }},
      {"plugin:app|name", [](ShellCall&) { return success_envelope(std::string(config::identity().product_name)); }},
      {"plugin:app|identifier",
       [](ShellCall&) { return success_envelope(std::string(config::identity().identifier)); }},
      // Subscriptions live in the page itself; the shell delivers every event
      // addressed to the window.
      {"plugin:event|listen", [](ShellCall&) { return success_envelope(nullptr); }},
      {"plugin:event|unlisten", [](ShellCall&) { return success_envelope(nullptr); }},
      {"plugin:event|emit", [](ShellCall& call) { return emit(call, false); }},
      {"plugin:event|emit_to", [](ShellCall& call) { return emit(call, true); }},
      {"plugin:window|get_all_windows", [](ShellCall& call) { return success_envelope(call.shell.labels()); }},
      {"plugin:window|show", on_window([](AppWindow& w) { w.show(); })},
      {"plugin:window|hide", on_window([](AppWindow& w) { w.hide(); })},
      {"plugin:window|set_focus", on_window([](AppWindow& w) {
         if (gtk_window_get_accept_focus(w.gtk_window())) w.focus();
       })},
      {"plugin:window|unminimize", on_window([](AppWindow& w) { w.unminimize(); })},
      {"plugin:window|set_position", set_position},
      {"plugin:window|set_size", set_size},
      {"plugin:window|start_dragging", start_dragging},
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
  return commands;
}

}  // namespace

json run_shell_command(WebShell& shell, AppWindow& from, const BridgeCall& call) {
  if (!config::is_shell_command_allowed(call.command)) {
    return error_envelope(command_not_allowed_text(call.command));
  }
  const auto& commands = shell_commands();
  auto command = commands.find(call.command);
  if (command == commands.end()) return error_envelope(command_not_found_text(call.command));
  ShellCall shell_call{shell, from, call.args};
  return command->second(shell_call);
}

}  // namespace sevanto::shell
