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
#include "shell/bridge_protocol.h"
#include "shell/bridge_reply.h"

namespace sevanto::shell {

class AppWindow;

// Receives every bridge call a window's page makes; must answer `reply`
// exactly once (any thread).
using BridgeHandler = std::function<void(AppWindow& from, BridgeCall call, BridgeReply reply)>;

class AppWindow {
 public:
  // `related` (may be null) shares its web process with the new view, which
  // saves a whole web process for the second window.
  AppWindow(GtkApplication* app, const config::WindowConfig& config, WebKitWebContext* context,
            WebKitWebView* related, BridgeHandler handler);
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  const std::string& label() const { return label_; }
  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* web_view() const { return view_; }

  void show();
  void hide();
  void unminimize();
  void focus();
  bool is_visible() const;

  // When the main page finished loading, measured on the steady clock.
  std::optional<std::chrono::steady_clock::time_point> load_finished_at() const {
    return load_finished_at_;
  }

 private:
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self);

  void apply_window_settings(const config::WindowConfig& config);

  std::string label_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_manager_ = nullptr;
  BridgeHandler handler_;
  std::optional<std::chrono::steady_clock::time_point> load_finished_at_;
};

}  // namespace sevanto::shell
