#include "config/app_config.h"

#include <gtest/gtest.h>

#include <string>

namespace sevanto::config {
namespace {

TEST(AppConfigTest, IdentityIsTheBuildsOwn) {
  EXPECT_EQ(identity().product_name, "Sevanto");
  EXPECT_EQ(identity().version, "0.3.61");
  EXPECT_EQ(identity().identifier, "com.sevanto.desktop");
  EXPECT_EQ(identity().description, "Local-first desktop dictation");
  EXPECT_EQ(identity().package_name, "sevanto");
}

TEST(AppConfigTest, WindowTableInCreationOrder) {
  auto all = windows();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].label, "main");
  EXPECT_EQ(all[1].label, "companion");
  EXPECT_EQ(find_window("nope"), nullptr);
}

struct WindowCase {
  std::string_view label, title;
  int width, height, min_width, min_height;
  bool resizable, decorations, transparent, shadow, always_on_top, all_workspaces, skip_taskbar;
};

TEST(AppConfigTest, WindowSettings) {
  const WindowCase cases[] = {
      {"main", "Sevanto", 1240, 820, 980, 680, true, true, false, true, false, false, false},
      {"companion", "Sevanto Companion", 300, 104, 92, 92, false, false, true, false, true, true, true},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(std::string(c.label));
    const WindowConfig* w = find_window(c.label);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title, c.title);
    EXPECT_EQ(w->page, "index.html");
    EXPECT_EQ(w->width, c.width);
    EXPECT_EQ(w->height, c.height);
    EXPECT_EQ(w->min_width, c.min_width);
    EXPECT_EQ(w->min_height, c.min_height);
    EXPECT_EQ(w->resizable, c.resizable);
    EXPECT_EQ(w->decorations, c.decorations);
    EXPECT_EQ(w->transparent, c.transparent);
    EXPECT_EQ(w->shadow, c.shadow);
    EXPECT_EQ(w->always_on_top, c.always_on_top);
    EXPECT_EQ(w->visible_on_all_workspaces, c.all_workspaces);
    EXPECT_EQ(w->skip_taskbar, c.skip_taskbar);
    // Shared by both windows.
    EXPECT_FALSE(w->visible_at_creation);
    EXPECT_FALSE(w->focus_on_create);
    EXPECT_TRUE(w->focusable);
    EXPECT_FALSE(w->background_throttling);
  }
}

TEST(AppConfigTest, ContentSecurityPolicy) {
  EXPECT_EQ(content_security_policy(),
            "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
            "img-src 'self' data: asset: http://asset.localhost; font-src 'self' data:; "
            "connect-src 'self' ipc: http://ipc.localhost https://api.sevanto.app https://app.sevanto.app");
  EXPECT_EQ(development_content_security_policy(),
            "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
            "img-src 'self' data: asset: http://asset.localhost; font-src 'self' data:; "
            "connect-src 'self' ipc: http://ipc.localhost http://localhost:* ws://localhost:* "
            "https://api.sevanto.app https://app.sevanto.app");
  EXPECT_EQ(development_url(), "http://localhost:1420/");
}

TEST(AppConfigTest, AccessRules) {
  const struct {
    std::string_view command;
    bool allowed;
  } cases[] = {
      {"plugin:app|version", true},
      {"plugin:event|listen", true},
      {"plugin:event|emit_to", true},
      {"plugin:window|set_position", true},
      {"plugin:window|set_size", true},
      {"plugin:window|start_dragging", true},
      {"plugin:window|show", true},
      {"plugin:window|hide", true},
      {"plugin:window|set_focus", true},
      {"plugin:window|unminimize", true},
      {"plugin:global-shortcut|register", true},
      {"plugin:global-shortcut|unregister", true},
      {"plugin:global-shortcut|is_registered", true},
      {"plugin:window|close", false},
      {"plugin:window|destroy", false},
      {"plugin:window|minimize", false},
      {"plugin:window|maximize", false},
      {"plugin:window|set_title", false},
      {"plugin:window|set_always_on_top", false},
      {"plugin:window|set_ignore_cursor_events", false},
      {"plugin:webview|create_webview_window", false},
      {"plugin:global-shortcut|register_all", false},
      {"plugin:global-shortcut|unregister_all", false},
      {"plugin:updater|check", false},
      {"plugin:updater|download_and_install", false},
      {"plugin:process|restart", false},
      {"plugin:process|exit", false},
      {"plugin:window|SHOW", false},
      {"plugin:window|show ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_shell_command_allowed(c.command), c.allowed) << c.command;
  }
  ASSERT_EQ(access_rules().windows.size(), 2u);
  EXPECT_EQ(access_rules().grants.size(), 10u);
}

TEST(AppConfigTest, UpdaterAndNativeSettings) {
  ASSERT_EQ(updater().endpoints.size(), 1u);
  EXPECT_EQ(updater().endpoints[0], "https://downloads.sevanto.app/latest.json");
  EXPECT_EQ(updater().public_key.size(), 152u);
  EXPECT_EQ(updater().windows_install_mode, "passive");
  EXPECT_EQ(native().support_email, "support@sevanto.app");
  EXPECT_FALSE(native().maker_web_hosts.empty());
  for (std::string_view url : {native().download_server_base_url, native().model_host_base_url,
                               native().nimbrel_api_base_url, native().app_service_base_url}) {
    EXPECT_TRUE(url.starts_with("https://")) << url;
  }
}

}  // namespace
}  // namespace sevanto::config
