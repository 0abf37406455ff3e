// Test builds only: the connection check's addresses and time limit from the
// environment, so end-to-end tests reach loopback servers without waiting
// out the real limit.
#include "core/environment.h"
#include "network_diagnostics/check_settings.h"

namespace sevanto::network_diagnostics {

CheckSettings check_settings() {
  CheckSettings settings = configured_check_settings();
  bool replaced = false;
  if (auto url = environment_text("SEVANTO_TEST_UPDATE_MANIFEST_URL")) {
    settings.update_manifest_url = *url;
    replaced = true;
  }
  if (auto url = environment_text("SEVANTO_TEST_APP_SERVICE_URL")) {
    settings.app_service_health_url = health_url(*url);
    replaced = true;
  }
  if (auto url = environment_text("SEVANTO_TEST_NIMBREL_API_URL")) {
    settings.nimbrel_health_url = health_url(*url);
    replaced = true;
  }
  if (auto limit = environment_milliseconds("SEVANTO_TEST_CHECK_TIME_LIMIT_MS")) settings.time_limit = *limit;
  settings.allow_loopback_http = replaced;
  return settings;
}

}  // namespace sevanto::network_diagnostics
