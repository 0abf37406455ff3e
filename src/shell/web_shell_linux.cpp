#include "shell/web_shell.h"

#include <gtk/gtk.h>

#include <iostream>
#include <string>
#include <vector>

#include "config/app_config.h"
#include "shell/app_window_linux.h"
#include "shell/shell_commands.h"
#include "shell/test_control.h"
#include "shell/web_context_linux.h"

namespace sevanto::shell {

struct WebShell::Impl {
  WebShell* owner = nullptr;
  Handlers handlers;
  GtkApplication* app = nullptr;
  std::unique_ptr<WebContextHost> context;
  std::vector<std::unique_ptr<AppWindow>> windows;
  std::unique_ptr<TestControl> test_control;
  bool started = false;
  int exit_status = 0;

  void create_windows();
  void route(AppWindow& from, BridgeCall call, BridgeReply reply);

  static void on_activate(GtkApplication* app, gpointer self);
};

namespace {

std::string web_view_folder(const char* base) {
  return std::string(base) + "/" + std::string(config::identity().identifier) + "/webview";
}

}  // namespace

void WebShell::Impl::create_windows() {
  context = std::make_unique<WebContextHost>(web_view_folder(g_get_user_data_dir()),
                                             web_view_folder(g_get_user_cache_dir()));
  WebKitWebView* first_view = nullptr;
  for (const config::WindowConfig& window_config : config::windows()) {
    auto handler = [this](AppWindow& from, BridgeCall call, BridgeReply reply) {
      route(from, std::move(call), std::move(reply));
    };
    windows.push_back(std::make_unique<AppWindow>(app, window_config, context->context(), first_view, handler));
    if (first_view == nullptr) first_view = windows.back()->web_view();
  }
}

void WebShell::Impl::route(AppWindow& from, BridgeCall call, BridgeReply reply) {
  if (is_shell_command(call.command)) {
    reply.answer(run_shell_command(*owner, from, call));
    return;
  }
  if (!handlers.commands) {
    reply.answer(error_envelope(command_not_found_text(call.command)));
    return;
  }
  handlers.commands(*owner, from, std::move(call), std::move(reply));
}

void WebShell::Impl::on_activate(GtkApplication* /*app*/, gpointer data) {
  auto* self = static_cast<Impl*>(data);
  if (self->started) {
    if (self->handlers.second_launch) self->handlers.second_launch(*self->owner);
    return;
  }
  self->started = true;
  self->create_windows();
  self->test_control = TestControl::maybe_start(*self->owner);
  if (self->handlers.setup) {
    Result<void> setup = self->handlers.setup(*self->owner);
    if (!setup) {
      std::cerr << "Failed to setup app: " << setup.error() << "\n";
      self->exit_status = 1;
      g_application_quit(G_APPLICATION(self->app));
    }
  }
}

WebShell::WebShell(Handlers handlers) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->handlers = std::move(handlers);
}

WebShell::~WebShell() {
  impl_->windows.clear();
  impl_->test_control.reset();
  impl_->context.reset();
  g_clear_object(&impl_->app);
}

int WebShell::run(const char* program_name) {
  impl_->app = gtk_application_new(std::string(config::identity().identifier).c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_set_application_name(std::string(config::identity().product_name).c_str());
  g_signal_connect(impl_->app, "activate", G_CALLBACK(Impl::on_activate), impl_.get());
  // Our own arguments are parsed before we get here; GApplication would exit
  // on options it does not know.
  char* argv[] = {const_cast<char*>(program_name), nullptr};
  const int status = g_application_run(G_APPLICATION(impl_->app), 1, argv);
  return status != 0 ? status : impl_->exit_status;
}

AppWindow* WebShell::window(std::string_view label) {
  for (auto& window : impl_->windows) {
    if (window->label() == label) return window.get();
  }
  return nullptr;
}

}  // namespace sevanto::shell
