#include "shell/app_window_linux.h"

#include <array>
#include <iostream>
#include <memory>
#include <string_view>

#include "core/json_text.h"
#include "shell/asset_server.h"
#include "shell/bridge_script.h"
#include "shell/window_fit_linux.h"

namespace sevanto::shell {
namespace {

constexpr const char* kMessageHandler = "sevanto";
constexpr const char* kFirstContentHandler = "sevantoFirstContent";

// Tells the shell when the page has painted its first content, so that work
// the first screen does not need can wait until then.
constexpr const char* kFirstContentScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.sevantoFirstContent;
  new PerformanceObserver((list, observer) => {
    if (list.getEntries().some((entry) => entry.name === 'first-contentful-paint')) {
      observer.disconnect();
      handler.postMessage(null);
    }
  }).observe({ type: 'paint', buffered: true });
})();)JS";

// "main" is often hidden while the page's controller keeps working (hotkeys,
// recording timers), so nothing may slow down or suspend a hidden page.
constexpr std::array<std::string_view, 3> kFeaturesOffForHiddenPages{
    "HiddenPageDOMTimerThrottling",
    "PageVisibilityBasedProcessSuppression",
    "HiddenPageCSSAnimationSuspension",
};

// A see-through window's paint buffer keeps what was drawn before; cleared
// first, the view's frame replaces it instead of blending over it.
gboolean clear_before_drawing(GtkWidget* /*widget*/, cairo_t* cr, gpointer /*unused*/) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return FALSE;
}

// Without a compositing manager a transparent window would show garbage
// behind its page; it gets this dark backdrop, the panel's own surface colour.
constexpr GdkRGBA kOpaqueBackdrop{14.0 / 255, 14.0 / 255, 18.0 / 255, 1};

WebKitSettings* new_web_settings(const config::WindowConfig& config, bool see_through) {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  // Our pages are a form-like interface and a small animation: software
  // rendering starts faster and saves about 100 MiB of GPU-path buffers. A
  // see-through window needs the accelerated path to draw correctly.
  webkit_settings_set_hardware_acceleration_policy(
      settings, see_through ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  if (!config.background_throttling) {
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
      WebKitFeature* feature = webkit_feature_list_get(features, i);
      const std::string_view id = webkit_feature_get_identifier(feature);
      for (std::string_view off : kFeaturesOffForHiddenPages) {
        if (id == off) webkit_settings_set_feature_enabled(settings, feature, FALSE);
      }
    }
    webkit_feature_list_unref(features);
  }
  return settings;
}

// An undecorated window above all others on every workspace (the companion)
// is created as a popup: GTK cannot change a window's type later, and a
// window manager's frame around a managed window would swallow the input
// shape that lets clicks pass through the panel.
bool is_floating_panel(const config::WindowConfig& config) {
  return !config.decorations && config.always_on_top && config.visible_on_all_workspaces;
}

// Answers a page's bridge call on the main thread. The envelope travels as
// the reply's error text, which our bridge script reads: a reply value would
// be a JavaScript value, and keeping the message's JavaScript context for an
// answer that comes later keeps a whole JavaScript engine alive after WebKit
// has let go of it. With answers slower than WebKit's idle release (a loaded
// machine), those engines ended in a corrupted string table and a crash.
// Text keeps every JavaScript object of this process inside the signal that
// delivered the message.
class ScriptReplySink final : public BridgeReply::Sink {
 public:
  explicit ScriptReplySink(WebKitScriptMessageReply* reply) : reply_(webkit_script_message_reply_ref(reply)) {}
  ~ScriptReplySink() override { webkit_script_message_reply_unref(reply_); }
  ScriptReplySink(const ScriptReplySink&) = delete;
  ScriptReplySink& operator=(const ScriptReplySink&) = delete;

  void deliver(const nlohmann::ordered_json& envelope) override {
    // JSON text also keeps the order of the envelope's keys.
    const std::string text = compact_json_text(envelope);
    webkit_script_message_reply_return_error_message(reply_, text.c_str());
  }

 private:
  WebKitScriptMessageReply* reply_;
};

}  // namespace

bool shows_see_through(const config::WindowConfig& config) {
  return config.transparent && gdk_screen_is_composited(gdk_screen_get_default());
}

AppWindow::AppWindow(GtkApplication* app, const config::WindowConfig& config,
                     WebKitWebContext* context, WebKitWebView* related, WindowCallbacks callbacks, bool load_later)
    : label_(config.label), callbacks_(std::move(callbacks)) {
  content_manager_ = webkit_user_content_manager_new();
  const std::string script = bridge_script(config.label, kMessageHandler);
  WebKitUserScript* user_script = webkit_user_script_new(
      script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      nullptr, nullptr);
  webkit_user_content_manager_add_script(content_manager_, user_script);
  webkit_user_script_unref(user_script);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_,
                                                                         kMessageHandler, nullptr);
  const std::string signal = std::string("script-message-with-reply-received::") + kMessageHandler;
  g_signal_connect(content_manager_, signal.c_str(), G_CALLBACK(on_script_message), this);
  if (callbacks_.first_content) {
    WebKitUserScript* first_content = webkit_user_script_new(
        kFirstContentScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        nullptr, nullptr);
    webkit_user_content_manager_add_script(content_manager_, first_content);
    webkit_user_script_unref(first_content);
    const std::string painted = std::string("script-message-received::") + kFirstContentHandler;
    g_signal_connect(content_manager_, painted.c_str(), G_CALLBACK(on_first_content), this);
    webkit_user_content_manager_register_script_message_handler(content_manager_, kFirstContentHandler);
  }

  // Asked once: the view, its background and the window must agree.
  const bool see_through = shows_see_through(config);
  WebKitSettings* settings = new_web_settings(config, see_through);
  // WebKit's default lets audio start only right after a click in the page;
  // a sound cue played in the page follows a global hotkey, so the page's
  // audio would stay suspended.
  WebKitWebsitePolicies* policies =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  if (related != nullptr) {
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related, "settings", settings,
                                         "user-content-manager", content_manager_, "website-policies", policies,
                                         nullptr));
  } else {
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                         "user-content-manager", content_manager_, "website-policies", policies,
                                         nullptr));
  }
  g_object_unref(policies);
  g_object_unref(settings);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);

  window_ = GTK_WINDOW(g_object_new(GTK_TYPE_APPLICATION_WINDOW, "application", app, "type",
                                    is_floating_panel(config) ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL, nullptr));
  apply_window_settings(config, see_through);
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  gtk_widget_add_events(GTK_WIDGET(window_), GDK_POINTER_MOTION_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(window_, "motion-notify-event", G_CALLBACK(on_drag_motion), this);
  g_signal_connect(window_, "button-release-event", G_CALLBACK(on_drag_release), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
  if (see_through) {
    GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view_, &clear);
  } else if (config.transparent) {
    webkit_web_view_set_background_color(view_, &kOpaqueBackdrop);
  }
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(view_));
  page_url_ = app_page_url(config.page);
  if (!load_later) load_page();
}

void AppWindow::load_page() {
  if (page_requested_) return;
  page_requested_ = true;
  webkit_web_view_load_uri(view_, page_url_.c_str());
}

AppWindow::~AppWindow() {
  g_signal_handlers_disconnect_by_data(content_manager_, this);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  gtk_widget_destroy(GTK_WIDGET(window_));
  g_object_unref(content_manager_);
}

void AppWindow::apply_window_settings(const config::WindowConfig& config, bool see_through) {
  gtk_window_set_title(window_, std::string(config.title).c_str());
  if (config.resizable) fit_on_first_show_ = WindowSize{config.min_width, config.min_height};
  gtk_window_set_default_size(window_, config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.min_width;
  hints.min_height = config.min_height;
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  if (!config.resizable) gtk_widget_set_size_request(GTK_WIDGET(view_), config.width, config.height);
  gtk_window_set_resizable(window_, config.resizable);
  gtk_window_set_decorated(window_, config.decorations);
  gtk_window_set_focus_on_map(window_, config.focus_on_create);
  gtk_window_set_accept_focus(window_, config.focusable);
  gtk_window_set_keep_above(window_, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window_, config.skip_taskbar);
  gtk_window_set_skip_pager_hint(window_, config.skip_taskbar);
  if (config.visible_on_all_workspaces) gtk_window_stick(window_);
  if (see_through) {
    GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(GTK_WIDGET(window_)));
    if (visual != nullptr) gtk_widget_set_visual(GTK_WIDGET(window_), visual);
    gtk_widget_set_app_paintable(GTK_WIDGET(window_), TRUE);
    g_signal_connect(window_, "draw", G_CALLBACK(clear_before_drawing), nullptr);
  }
}

void AppWindow::show() {
  if (fit_on_first_show_) {
    fit_default_size(window_, *fit_on_first_show_);
    g_signal_connect(window_, "map-event", G_CALLBACK(on_first_map), this);
  }
  gtk_widget_show(GTK_WIDGET(window_));
}

gboolean AppWindow::on_first_map(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  g_signal_handlers_disconnect_by_func(self->window_, reinterpret_cast<gpointer>(&on_first_map), self);
  if (self->fit_on_first_show_) fit_mapped_frame(self->window_, *self->fit_on_first_show_);
  self->fit_on_first_show_.reset();
  return FALSE;
}
void AppWindow::hide() { gtk_widget_hide(GTK_WIDGET(window_)); }
void AppWindow::unminimize() { gtk_window_deiconify(window_); }
void AppWindow::focus() { gtk_window_present(window_); }
void AppWindow::request_close() { gtk_window_close(window_); }
bool AppWindow::is_visible() const { return gtk_widget_get_visible(GTK_WIDGET(window_)); }
bool AppWindow::is_focused() const { return gtk_window_is_active(window_); }
int AppWindow::scale_factor() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }

bool AppWindow::is_minimized() const {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  return gdk_window != nullptr && (gdk_window_get_state(gdk_window) & GDK_WINDOW_STATE_ICONIFIED) != 0;
}

void AppWindow::toggle_fullscreen() {
  if (fullscreen_) {
    gtk_window_unfullscreen(window_);
  } else {
    gtk_window_fullscreen(window_);
  }
}

void AppWindow::deliver_event(std::string_view event, const nlohmann::ordered_json& payload) {
  if (!page_requested_) return;  // no page to listen yet; running a script would start an empty one
  const std::string event_name(event);
  const std::string payload_text = payload.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  GVariantBuilder arguments;
  g_variant_builder_init(&arguments, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&arguments, "{sv}", "event", g_variant_new_string(event_name.c_str()));
  g_variant_builder_add(&arguments, "{sv}", "payload", g_variant_new_string(payload_text.c_str()));
  webkit_web_view_call_async_javascript_function(
      view_, "window.__SEVANTO_DELIVER__?.(event, JSON.parse(payload));", -1, g_variant_builder_end(&arguments),
      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void AppWindow::start_dragging() {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  GdkSeat* seat = gdk_display_get_default_seat(display);
  int pointer_x = 0;
  int pointer_y = 0;
  gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &pointer_x, &pointer_y);
  if (gtk_window_get_window_type(window_) != GTK_WINDOW_POPUP) {
    gtk_window_begin_move_drag(window_, 1, pointer_x, pointer_y, GDK_CURRENT_TIME);
    return;
  }
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  if (gdk_window == nullptr || dragging_) return;
  int window_x = 0;
  int window_y = 0;
  gtk_window_get_position(window_, &window_x, &window_y);
  drag_offset_x_ = pointer_x - window_x;
  drag_offset_y_ = pointer_y - window_y;
  // The grab sends every pointer event to this window until the release,
  // also while the pointer runs ahead of the window.
  if (gdk_seat_grab(seat, gdk_window, GDK_SEAT_CAPABILITY_ALL_POINTING, FALSE, nullptr, nullptr, nullptr, nullptr) ==
      GDK_GRAB_SUCCESS) {
    dragging_ = true;
  }
}

void AppWindow::end_own_drag() {
  if (!dragging_) return;
  dragging_ = false;
  gdk_seat_ungrab(gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(window_))));
}

gboolean AppWindow::on_drag_motion(GtkWidget* /*widget*/, GdkEventMotion* event, gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  if (!self->dragging_) return FALSE;
  // The button may have been released before the grab took hold.
  if ((event->state & GDK_BUTTON1_MASK) == 0) {
    self->end_own_drag();
    return TRUE;
  }
  gtk_window_move(self->window_, static_cast<int>(event->x_root) - self->drag_offset_x_,
                  static_cast<int>(event->y_root) - self->drag_offset_y_);
  return TRUE;
}

gboolean AppWindow::on_drag_release(GtkWidget* /*widget*/, GdkEventButton* /*event*/, gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  if (!self->dragging_) return FALSE;
  self->end_own_drag();
  return TRUE;
}

gboolean AppWindow::on_delete(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  const bool allow = !self->callbacks_.close_requested || self->callbacks_.close_requested(*self);
  return allow ? FALSE : TRUE;
}

gboolean AppWindow::on_configure(GtkWidget* /*widget*/, GdkEventConfigure* event, gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  if (event->x != self->last_x_ || event->y != self->last_y_) {
    self->last_x_ = event->x;
    self->last_y_ = event->y;
    const int scale = self->scale_factor();
    self->deliver_event(kWindowMovedEvent, {{"x", event->x * scale}, {"y", event->y * scale}});
  }
  return FALSE;
}

gboolean AppWindow::on_window_state(GtkWidget* /*widget*/, GdkEventWindowState* event, gpointer data) {
  static_cast<AppWindow*>(data)->fullscreen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  return FALSE;
}

void AppWindow::on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_FINISHED) {
    auto* window = static_cast<AppWindow*>(self);
    window->load_finished_at_ = std::chrono::steady_clock::now();
    if (window->callbacks_.page_loaded) window->callbacks_.page_loaded(*window);
  }
}

// The page's process ended under it: without a reload the window stays blank
// for good. Calls the page had in flight are answered into the void, once.
void AppWindow::on_web_process_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason,
                                          gpointer data) {
  auto* self = static_cast<AppWindow*>(data);
  // Ended on purpose (Sevanto's own request): nothing to bring back.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "it used too much memory" : "it crashed";
  self->load_finished_at_.reset();
  if (!self->reloads_.take(ReloadBudget::Clock::now())) {
    std::cerr << "[shell] the page of the " << self->label_ << " window keeps ending (" << why
              << "); it is no longer reloaded. Quit and restart Sevanto." << std::endl;
    return;
  }
  std::cerr << "[shell] the page of the " << self->label_ << " window ended (" << why << "); reloading it"
            << std::endl;
  webkit_web_view_load_uri(self->view_, self->page_url_.c_str());
}

// Our pages never leave our own origin and never open windows: foreign
// content must not reach the command bridge.
gboolean AppWindow::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer /*self*/) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (uri != nullptr && is_app_origin_uri(uri)) return FALSE;
      // A page's own in-memory file (an export) is only ever saved, never
      // shown: the shell's download handling takes it, the page stays.
      if (uri != nullptr && is_app_blob_uri(uri)) {
        webkit_policy_decision_download(decision);
        return TRUE;
      }
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean AppWindow::on_script_message(WebKitUserContentManager* /*manager*/, JSCValue* message,
                                      WebKitScriptMessageReply* reply, gpointer self_data) {
  auto* self = static_cast<AppWindow*>(self_data);
  BridgeReply answer(std::make_unique<ScriptReplySink>(reply));
  const char* page_uri = webkit_web_view_get_uri(self->view_);
  if (page_uri == nullptr || !is_app_origin_uri(page_uri)) {
    answer.answer(error_envelope(fail(ErrorKind::kPermission, "Commands are only accepted from Sevanto's own pages.")));
    return TRUE;
  }
  // Our script posts JSON text; anything else is not a call of ours.
  if (!jsc_value_is_string(message)) {
    answer.answer(error_envelope(fail(ErrorKind::kInvalidArgument, "A bridge message must be JSON text.")));
    return TRUE;
  }
  char* text = jsc_value_to_string(message);
  Result<BridgeCall> call = parse_bridge_message_text(text != nullptr ? text : "");
  g_free(text);
  if (!call) {
    answer.answer(error_envelope(call.failure()));
    return TRUE;
  }
  self->callbacks_.bridge(*self, std::move(call).value(), std::move(answer));
  return TRUE;
}

void AppWindow::on_first_content(WebKitUserContentManager* /*manager*/, gpointer /*message*/, gpointer self) {
  auto* window = static_cast<AppWindow*>(self);
  window->callbacks_.first_content(*window);
}

}  // namespace sevanto::shell
