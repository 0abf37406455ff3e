/*
 * Hands out the settings held in the generated tables. Identity, windows and policy strings come
 * straight from there, while the access rules, updater and native settings are each grouped into
 * one struct on first use, which later callers share. The shell-command check reads its lists
 * through the same access-rules accessor.
 */
#include "config/app_config.h"

#include <algorithm>

#include "sevanto/config_generated.h"

namespace sevanto::config {
namespace g = generated;

const Identity& identity() { return g::kIdentity; }

std::span<const WindowConfig> windows() { return g::kWindows; }

const WindowConfig* find_window(std::string_view label) {
  // Iterates by reference because the returned address must point into the table; a copy would be
  // gone once the loop moved on.
  for (const WindowConfig& window : g::kWindows) {
    if (window.label == label) return &window;
  }
  return nullptr;
}

std::string_view content_security_policy() { return g::kContentSecurityPolicy; }
std::string_view development_content_security_policy() {
  return g::kDevelopmentContentSecurityPolicy;
}
std::string_view development_url() { return g::kDevelopmentUrl; }

const AccessRules& access_rules() {
  static const AccessRules rules{g::kAccessWindows, g::kAccessDefaultQueries, g::kAccessGrants};
  return rules;
}

bool is_shell_command_allowed(std::string_view command) {
  const AccessRules& rules = access_rules();
  auto listed = [&](std::span<const std::string_view> list) {
    return std::find(list.begin(), list.end(), command) != list.end();
  };
  // An exact, case-sensitive match in either list is enough; the list of windows plays no part
  // here.
  return listed(rules.default_queries) || listed(rules.grants);
}

const UpdaterSettings& updater() {
  static const UpdaterSettings settings{g::kUpdaterEndpoints, g::kUpdaterPublicKey,
                                        g::kUpdaterWindowsInstallMode};
  return settings;
}

const NativeSettings& native() {
  static const NativeSettings settings{g::kSupportEmail,          g::kMakerWebHosts,
                                       g::kDownloadServerBaseUrl, g::kModelHostBaseUrl,
                                       g::kNimbrelApiBaseUrl,     g::kAppServiceBaseUrl};
  return settings;
}

std::string_view app_scheme() { return "sevanto"; }
std::string_view app_origin() { return "sevanto://localhost"; }

}  // namespace sevanto::config
