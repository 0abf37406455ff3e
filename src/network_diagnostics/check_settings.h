// Where the connection check sends its three requests and how long each may
// take. Release builds use the build-time configuration only; test builds
// (SEVANTO_TEST_HOOKS) let environment variables point them at loopback
// servers.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace sevanto::network_diagnostics {

struct CheckSettings {
  std::string update_manifest_url;     // the updater's "latest.json"
  std::string app_service_health_url;  // "/health" on the app service
  std::string nimbrel_health_url;      // "/health" on the Nimbrel API
  // Each request, connecting included (there is no separate connect limit).
  std::chrono::milliseconds time_limit = std::chrono::seconds(8);
  // Plain http to loopback hosts: only ever set by tests.
  bool allow_loopback_http = false;
};

// "/health" under `base_url` (its trailing slashes dropped).
std::string health_url(std::string_view base_url);

// The addresses of the build-time configuration: the first update endpoint,
// and "/health" under the app service's and the Nimbrel API's base URLs.
CheckSettings configured_check_settings();

// What the application uses: configured_check_settings(). In test builds
// only, each of these environment variables, when set and not empty,
// replaces its part and allows plain http to loopback hosts:
// SEVANTO_TEST_UPDATE_MANIFEST_URL (the manifest's address),
// SEVANTO_TEST_APP_SERVICE_URL and SEVANTO_TEST_NIMBREL_API_URL (base URLs,
// "/health" is added), SEVANTO_TEST_CHECK_TIME_LIMIT_MS (the time limit).
CheckSettings check_settings();

}  // namespace sevanto::network_diagnostics
