// Build-time configuration of Sevanto: identity, windows, the web views'
// security policy, access rules, plug-in settings and the native core's own
// settings. Everything here is generated from config/sevanto.json when the
// project is built; nothing is read from disk at run time, so none of it can
// fail to load. All accessors are thread-safe (the data is immutable).
#pragma once

#include <span>
#include <string_view>

namespace sevanto::config {

struct Identity {
  std::string_view product_name;  // "Sevanto": main window title, page title
  std::string_view version;       // answered by the shell's version query
  std::string_view identifier;    // names the per-application data folder
  std::string_view description;
  std::string_view authors;
  std::string_view package_name;
};

struct WindowConfig {
  std::string_view label;  // "main" or "companion"
  std::string_view title;
  std::string_view page;   // path of the embedded page, relative to the origin
  int width = 0;           // logical points
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool visible_at_creation = false;
  bool focus_on_create = false;
  bool focusable = true;
  bool resizable = true;
  bool decorations = true;
  bool transparent = false;
  bool shadow = true;
  bool always_on_top = false;
  bool visible_on_all_workspaces = false;
  bool skip_taskbar = false;
  bool background_throttling = false;
};

struct UpdaterSettings {
  std::span<const std::string_view> endpoints;
  std::string_view public_key;  // base64 of a minisign public-key file
  std::string_view windows_install_mode;
};

struct AccessRules {
  std::span<const std::string_view> windows;
  std::span<const std::string_view> default_queries;
  std::span<const std::string_view> grants;
};

// Settings of the native core itself.
struct NativeSettings {
  std::string_view support_email;
  std::span<const std::string_view> maker_web_hosts;  // https links we open
  std::string_view download_server_base_url;  // update manifest, model files
  std::string_view model_host_base_url;       // second source of model files
  std::string_view nimbrel_api_base_url;
  std::string_view app_service_base_url;
};

const Identity& identity();
std::span<const WindowConfig> windows();
// The window with this label, or nullptr.
const WindowConfig* find_window(std::string_view label);

// The content-security policy sent with every page of the embedded front end.
std::string_view content_security_policy();
// The same policy for a front end served by the development server.
std::string_view development_content_security_policy();
std::string_view development_url();

const AccessRules& access_rules();
// Whether a page may invoke this shell command (e.g. "plugin:window|show").
// The application's own commands are not shell commands and are not checked.
bool is_shell_command_allowed(std::string_view command);

const UpdaterSettings& updater();
const NativeSettings& native();

// The origin the embedded front end is served from ("sevanto://localhost").
std::string_view app_origin();
std::string_view app_scheme();

}  // namespace sevanto::config
