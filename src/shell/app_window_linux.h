// One labelled window of the shell: a GTK toplevel holding a web view that
// loads the embedded page. Created hidden from its configuration entry.
// Main thread only.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "config/app_config.h"
#include "core/bridge_protocol.h"
#include "core/bridge_reply.h"
#include "shell/reload_budget.h"
#include "shell/window_fit.h"

namespace sevanto::shell {

class AppWindow;

struct WindowCallbacks {
  // Every bridge call the window's page makes; must answer `reply` exactly
  // once (any thread).
  std::function<void(AppWindow& from, BridgeCall call, BridgeReply reply)> bridge;
  // A close request (close button, Ctrl+W): answers whether the window may
  // really close; otherwise the request is dropped.
  std::function<bool(AppWindow& window)> close_requested;
  // The page's first painted content, once per page load; optional.
  std::function<void(AppWindow& window)> first_content;
  // The page finished loading, after every load; optional.
  std::function<void(AppWindow& window)> page_loaded;
};

// The event a window's page receives when the window has moved; payload
// {"x", "y"} in physical pixels.
inline constexpr std::string_view kWindowMovedEvent = "sevanto://window-moved";

// Whether a window asking for transparency gets it: only a compositing
// manager shows what lies behind a window. WebKit draws a transparent page
// correctly only with accelerated compositing; its other path blends each
// update over the last, so changed text and animations leave ghosts.
bool shows_see_through(const config::WindowConfig& config);

class AppWindow {
 public:
  // `related` (may be null) shares its web process with the new view, which
  // saves a whole web process for the second window. With `load_later` the
  // page loads at load_page(); shown before, the window stays blank until then.
  AppWindow(GtkApplication* app, const config::WindowConfig& config, WebKitWebContext* context,
            WebKitWebView* related, WindowCallbacks callbacks, bool load_later = false);
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  const std::string& label() const { return label_; }
  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* web_view() const { return view_; }

  // Starts loading the page unless it has been started before.
  void load_page();
  void show();
  void hide();
  void unminimize();
  void focus();
  void toggle_fullscreen();
  // Moves the window with the pointer until the first button is released.
  // Managed windows ask the window manager; a floating panel (a popup the
  // window manager does not move) follows the pointer itself.
  void start_dragging();
  // Asks the window to close, as its close button does.
  void request_close();
  bool is_visible() const;
  bool is_focused() const;
  bool is_minimized() const;
  // The ratio of physical pixels to logical points.
  int scale_factor() const;

  // Hands an event to the page's listeners. Main thread; an event sent before
  // the page has loaded is dropped.
  void deliver_event(std::string_view event, const nlohmann::ordered_json& payload);

  // When the main page finished loading, measured on the steady clock.
  std::optional<std::chrono::steady_clock::time_point> load_finished_at() const {
    return load_finished_at_;
  }

 private:
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_drag_motion(GtkWidget* widget, GdkEventMotion* event, gpointer self);
  static gboolean on_drag_release(GtkWidget* widget, GdkEventButton* event, gpointer self);
  void end_own_drag();
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean on_window_state(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean on_first_map(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self);
  static void on_first_content(WebKitUserContentManager* manager, gpointer message, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                        gpointer self);

  void apply_window_settings(const config::WindowConfig& config, bool see_through);

  std::string label_;
  // The minimum size of a resizable window, which is fitted into the work
  // area when it first opens; none once done, and for other windows.
  std::optional<WindowSize> fit_on_first_show_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_manager_ = nullptr;
  WindowCallbacks callbacks_;
  bool fullscreen_ = false;
  bool dragging_ = false;
  int drag_offset_x_ = 0;  // pointer minus window position, logical points
  int drag_offset_y_ = 0;
  int last_x_ = -1;
  int last_y_ = -1;
  std::optional<std::chrono::steady_clock::time_point> load_finished_at_;
  std::string page_url_;
  bool page_requested_ = false;
  ReloadBudget reloads_{5, std::chrono::seconds(60)};
};

}  // namespace sevanto::shell
