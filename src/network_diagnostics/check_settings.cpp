/*
 * Turns the updater and native configuration into the three addresses the connection check
 * requests, leaving the time limit and the loopback switch at their defaults.
 */
#include "network_diagnostics/check_settings.h"

#include "config/app_config.h"

namespace sevanto::network_diagnostics {

std::string health_url(std::string_view base_url) {
  while (base_url.ends_with('/')) base_url.remove_suffix(1);
  return std::string(base_url) + "/health";
}

CheckSettings configured_check_settings() {
  const auto endpoints = config::updater().endpoints;
  CheckSettings settings;
  // With no endpoint configured the address stays empty, because front() must not be called on an
  // empty list.
  settings.update_manifest_url = endpoints.empty() ? std::string() : std::string(endpoints.front());
  settings.app_service_health_url = health_url(config::native().app_service_base_url);
  settings.nimbrel_health_url = health_url(config::native().nimbrel_api_base_url);
  return settings;
}

}  // namespace sevanto::network_diagnostics
