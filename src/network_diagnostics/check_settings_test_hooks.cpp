// Test builds only: the connection check's addresses and time limit from the
// environment, so end-to-end tests reach loopback servers without waiting
// out the real limit.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "network_diagnostics/check_settings.h"

namespace sevanto::network_diagnostics {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string health_url(std::string base_url) {
  while (base_url.ends_with('/')) base_url.pop_back();
  return base_url + "/health";
}

}  // namespace

CheckSettings check_settings() {
  CheckSettings settings = configured_check_settings();
  bool replaced = false;
  if (auto url = variable("SEVANTO_TEST_UPDATE_MANIFEST_URL")) {
    settings.update_manifest_url = *url;
    replaced = true;
  }
  if (auto url = variable("SEVANTO_TEST_APP_SERVICE_URL")) {
    settings.app_service_health_url = health_url(*url);
    replaced = true;
  }
  if (auto url = variable("SEVANTO_TEST_NIMBREL_API_URL")) {
    settings.nimbrel_health_url = health_url(*url);
    replaced = true;
  }
  if (auto text = variable("SEVANTO_TEST_CHECK_TIME_LIMIT_MS")) {
    long long ms = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), ms);
    if (error == std::errc() && end == text->data() + text->size() && ms > 0) {
      settings.time_limit = std::chrono::milliseconds(ms);
    }
  }
  settings.allow_loopback_http = replaced;
  return settings;
}

}  // namespace sevanto::network_diagnostics
