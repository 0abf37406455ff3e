/*
 * Drives the application's life on the GTK main loop. run() enters the loop; the first activation
 * installs the shortcuts, creates the windows and calls the setup handler, while later ones go to
 * second_launch. The second stage, run_later_setup(), is reached from the first window's first
 * content or from a timer, and does its work once. Events and window commands become tasks on the
 * main thread, which look the window up there. A failed setup and exit() both leave a status for
 * run() to return.
 */
#include "shell/web_shell.h"

#include <gtk/gtk.h>
#include <malloc.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "config/app_config.h"
#include "core/main_thread.h"
#include "shell/app_window_linux.h"
#include "shell/native_window_linux.h"
#include "shell/page_downloads_linux.h"
#include "shell/start_settling.h"
#include "shell/test_control.h"
#include "shell/web_context_linux.h"
#include "shell/window_icon.h"

namespace sevanto::shell {
namespace {

std::string web_view_folder(const char* base) {
  return std::string(base) + "/" + std::string(config::identity().identifier) + "/webview";
}

// How long after the last window's page has loaded its memory is given back:
// the pages' module scripts and the chunks they import run after the load.
constexpr guint kReleaseAfterStartMs = 1000;

// The start allocates much that it lets go of again: unpacked assets, the
// pages' resources passed on to the web process, the windows' first layouts.
// free() keeps the pages between live blocks (about 2 MiB here); they go back
// to the system once, so an idle application never wakes for it.
void release_start_memory() { malloc_trim(0); }

}  // namespace

GtkWindow* WebShell::gtk_window_for(std::string_view label) {
  AppWindow* found = window(label);
  return found != nullptr ? found->gtk_window() : nullptr;
}

WebKitWebView* WebShell::web_view_for(std::string_view label) {
  AppWindow* found = window(label);
  return found != nullptr ? found->web_view() : nullptr;
}

// What the shell keeps between callbacks. GLib callbacks get a raw pointer to it as user data, so
// pending timers must be removed before it is destroyed.
struct WebShell::Impl {
  WebShell* owner = nullptr;
  Handlers handlers;
  GtkApplication* app = nullptr;
  std::unique_ptr<WebContextHost> context;
  // In creation order; a window's position here is also its number in `start_settling`.
  std::vector<std::unique_ptr<AppWindow>> windows;
  std::unique_ptr<PageDownloads> downloads;
  std::unique_ptr<TestControl> test_control;
  bool started = false;
  bool later_setup_done = false;
  // Source id of the pending timer, 0 when there is none: g_source_remove must not get the id of a
  // source that has already gone.
  guint later_setup_timer = 0;
  std::unique_ptr<StartSettling> start_settling;
  guint release_timer = 0;
  int exit_status = 0;

  void create_windows();
  void run_later_setup();
  void page_loaded(AppWindow& window);
  void stop_on_failure(const Result<void>& setup);
  void install_shortcuts();
  void route(AppWindow& from, BridgeCall call, BridgeReply reply);
  AppWindow* active_window();

  static void on_activate(GtkApplication* app, gpointer self);
};

namespace {

// Every window shows Sevanto's icon, built into the executable so that no
// installation layout can lose it.
void set_window_icon() {
  // The bytes are wrapped, not copied, which works because kWindowIconRgba lives as long as the
  // process. A row is 32 * 4 = 128 bytes. The pixbuf and GTK hold their own references, so ours
  // are dropped.
  GBytes* pixels = g_bytes_new_static(kWindowIconRgba.data(), kWindowIconRgba.size());
  GdkPixbuf* icon = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, kWindowIconSize, kWindowIconSize,
                                              kWindowIconSize * 4);
  g_bytes_unref(pixels);
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);
}

}  // namespace

void WebShell::Impl::create_windows() {
  set_window_icon();
  const auto& window_configs = config::windows();
  // Must be known before the context is made, since its constructor acts on it for all views at
  // once: false when no window is see-through, and compositing is then disabled while the context
  // is created, unless the user set the variable.
  const bool views_composite = std::any_of(window_configs.begin(), window_configs.end(), shows_see_through);
  context = std::make_unique<WebContextHost>(web_view_folder(g_get_user_data_dir()),
                                             web_view_folder(g_get_user_cache_dir()), views_composite);
  WindowCallbacks callbacks{
      .bridge = [this](AppWindow& from, BridgeCall call, BridgeReply reply) {
        route(from, std::move(call), std::move(reply));
      },
      .close_requested = [this](AppWindow& window) {
        return !handlers.allow_close || handlers.allow_close(window);
      },
      .first_content = [this](AppWindow&) { run_later_setup(); },
      .page_loaded = [this](AppWindow& window) { page_loaded(window); },
  };
  // Only the first window's page loads now, and only its first paint is
  // watched: the others share its web process and would hold up its first
  // screen.
  WebKitWebView* first_view = nullptr;
  for (const config::WindowConfig& window_config : config::windows()) {
    const bool is_first = first_view == nullptr;
    windows.push_back(std::make_unique<AppWindow>(app, window_config, context->context(), first_view, callbacks,
                                                  !is_first));
    if (is_first) {
      first_view = windows.back()->web_view();
      // Only the first window may trigger the second stage; the later ones are constructed with an
      // empty callback.
      callbacks.first_content = nullptr;
    }
  }
  start_settling = std::make_unique<StartSettling>(windows.size());
  downloads = std::make_unique<PageDownloads>(
      context->context(),
      [this](WebKitWebView* view) {
        for (auto& window : windows) {
          if (window->web_view() == view) return window->label();
        }
        return std::string();
      },
      *owner);
}

void WebShell::Impl::run_later_setup() {
  // First content and the timer both lead here. The flag is set before the work starts, so a
  // second arrival does nothing, even while the pages are being loaded or the handler is running.
  if (later_setup_done) return;
  later_setup_done = true;
  // If first content came first, the timer is still pending and is taken away; if the timer itself
  // calls, it has already set the id to 0.
  if (later_setup_timer != 0) g_source_remove(later_setup_timer);
  later_setup_timer = 0;
  for (auto& window : windows) window->load_page();
  if (handlers.later_setup) stop_on_failure(handlers.later_setup(*owner));
}

void WebShell::Impl::page_loaded(AppWindow& window) {
  // StartSettling knows only how many windows there are, so a page is reported to it by position.
  const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.get() == &window; });
  if (!start_settling->page_loaded(static_cast<std::size_t>(found - windows.begin()))) return;
  release_timer = g_timeout_add(
      kReleaseAfterStartMs,
      [](gpointer impl_data) {
        auto* impl = static_cast<Impl*>(impl_data);
        // This source ends with the return below; clearing the id keeps the destructor from
        // removing a source that is gone.
        impl->release_timer = 0;
        release_start_memory();
        return G_SOURCE_REMOVE;
      },
      this);
}

void WebShell::Impl::stop_on_failure(const Result<void>& setup) {
  if (setup) return;
  later_setup_done = true;  // nothing more starts in a process on its way out
  std::cerr << "Failed to setup app: " << setup.error() << "\n";
  // g_application_quit makes g_application_run return 0, so the failure has to reach run() through
  // this field.
  exit_status = 1;
  g_application_quit(G_APPLICATION(app));
}

std::optional<std::string> WebShell::saved_download(const std::string& shown_path) const {
  return impl_->downloads != nullptr ? impl_->downloads->saved_file(shown_path) : std::nullopt;
}

AppWindow* WebShell::Impl::active_window() {
  GtkWindow* active = gtk_application_get_active_window(app);
  for (auto& window : windows) {
    if (window->gtk_window() == active) return window.get();
  }
  // The active window is none of ours, or there is none: the close and full-screen shortcuts then
  // do nothing.
  return nullptr;
}

// The desktop equivalents of the standard menu bar: Close Window goes through
// the close policy, Quit ends the application, Full Screen toggles.
void WebShell::Impl::install_shortcuts() {
  struct Shortcut {
    const char* action;
    const char* accel;
    void (*activate)(GSimpleAction*, GVariant*, gpointer);
  };
  // The lambdas capture nothing, so they convert to the plain function pointers GObject calls; the
  // Impl arrives as their user data.
  static const Shortcut kShortcuts[] = {
      {"close-window", "<Control>w",
       [](GSimpleAction*, GVariant*, gpointer data) {
         if (AppWindow* window = static_cast<Impl*>(data)->active_window()) window->request_close();
       }},
      {"quit", "<Control>q",
       [](GSimpleAction*, GVariant*, gpointer data) {
         auto* self = static_cast<Impl*>(data);
         if (self->handlers.quit) self->handlers.quit(*self->owner);
       }},
      {"toggle-fullscreen", "F11",
       [](GSimpleAction*, GVariant*, gpointer data) {
         if (AppWindow* window = static_cast<Impl*>(data)->active_window()) window->toggle_fullscreen();
       }},
  };
  for (const Shortcut& shortcut : kShortcuts) {
    GSimpleAction* action = g_simple_action_new(shortcut.action, nullptr);
    g_signal_connect(action, "activate", G_CALLBACK(shortcut.activate), this);
    g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(action));
    g_object_unref(action);
    // Actions in the application's own map are addressed with the prefix "app.", so close-window
    // becomes app.close-window.
    const std::string detailed = std::string("app.") + shortcut.action;
    const char* accels[] = {shortcut.accel, nullptr};
    gtk_application_set_accels_for_action(app, detailed.c_str(), accels);
  }
}

void WebShell::Impl::route(AppWindow& from, BridgeCall call, BridgeReply reply) {
  // With no handler the page still gets an answer, so its call does not stay open.
  if (!handlers.commands) {
    reply.answer(error_envelope(fail(ErrorKind::kNotFound, command_not_found_text(call.command))));
    return;
  }
  handlers.commands(*owner, from, std::move(call), std::move(reply));
}

void WebShell::Impl::on_activate(GtkApplication* /*app*/, gpointer data) {
  auto* self = static_cast<Impl*>(data);
  // GApplication raises activate again in the running copy when the application is launched once
  // more; windows and shortcuts must not be made twice.
  if (self->started) {
    if (self->handlers.second_launch) self->handlers.second_launch(*self->owner);
    return;
  }
  self->started = true;
  self->install_shortcuts();
  self->create_windows();
  self->test_control = TestControl::maybe_start(*self->owner);
  if (self->handlers.setup) {
    Result<void> setup = self->handlers.setup(*self->owner);
    if (!setup) {
      self->stop_on_failure(setup);
      return;
    }
  }
  self->later_setup_timer = g_timeout_add(
      kLaterSetupDelayMs,
      [](gpointer impl_data) {
        auto* impl = static_cast<Impl*>(impl_data);
        // Cleared first so that run_later_setup() does not remove the source it is being called
        // from.
        impl->later_setup_timer = 0;
        impl->run_later_setup();
        return G_SOURCE_REMOVE;
      },
      self);
}

WebShell::WebShell(Handlers handlers) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->handlers = std::move(handlers);
}

WebShell::~WebShell() {
  // Timers go first, as their callbacks hold the raw Impl pointer. The windows go before the
  // context their views were created in, and the application reference last.
  if (impl_->later_setup_timer != 0) g_source_remove(impl_->later_setup_timer);
  if (impl_->release_timer != 0) g_source_remove(impl_->release_timer);
  impl_->test_control.reset();
  impl_->windows.clear();
  impl_->context.reset();
  g_clear_object(&impl_->app);
}

int WebShell::run(const char* program_name) {
  // The identifier makes the application single-instance: a second process with the same one
  // passes its activation to the first, and its own run ends.
  impl_->app = gtk_application_new(std::string(config::identity().identifier).c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_set_application_name(std::string(config::identity().product_name).c_str());
  g_signal_connect(impl_->app, "activate", G_CALLBACK(Impl::on_activate), impl_.get());
  // Our own arguments are parsed before we get here; GApplication would exit
  // on options it does not know.
  char* argv[] = {const_cast<char*>(program_name), nullptr};
  const int status = g_application_run(G_APPLICATION(impl_->app), 1, argv);
  // When setup fails, status is 0 and exit_status is 1, so the answer is 1. A non-zero status from
  // GApplication itself wins.
  return status != 0 ? status : impl_->exit_status;
}

AppWindow* WebShell::window(std::string_view label) {
  for (auto& window : impl_->windows) {
    if (window->label() == label) return window.get();
  }
  return nullptr;
}

std::vector<std::string> WebShell::labels() const {
  std::vector<std::string> labels;
  for (const auto& window : impl_->windows) labels.push_back(window->label());
  return labels;
}

void WebShell::emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) {
  // The caller's text may be gone when the task runs, so label and event are copied into strings.
  // The lookup happens at delivery, and an event for an unknown label is dropped.
  post_to_main_thread([this, label = std::string(label), event = std::string(event), payload] {
    if (AppWindow* target = window(label)) target->deliver_event(event, payload);
  });
}

void WebShell::emit_all(std::string_view event, const nlohmann::ordered_json& payload) {
  // `windows` is read when the task runs, so the event reaches the windows that exist then, and
  // none before create_windows().
  post_to_main_thread([this, event = std::string(event), payload] {
    for (auto& target : impl_->windows) target->deliver_event(event, payload);
  });
}

void WebShell::show_window(std::string_view label) {
  post_to_main_thread([this, label = std::string(label)] {
    if (AppWindow* target = window(label)) {
      target->show();
      target->unminimize();
      target->focus();
    }
  });
}

void WebShell::hide_window(std::string_view label) {
  post_to_main_thread([this, label = std::string(label)] {
    if (AppWindow* target = window(label)) target->hide();
  });
}

void WebShell::exit(int status) {
  post_to_main_thread([this, status] {
    // run() returns this status, since the quit below yields 0 by itself.
    impl_->exit_status = status;
    // Closing the windows first lets the web processes end cleanly.
    for (auto& window : impl_->windows) window->hide();
    g_application_quit(G_APPLICATION(impl_->app));
  });
}

}  // namespace sevanto::shell
