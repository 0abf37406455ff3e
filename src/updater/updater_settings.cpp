/*
 * Copies the build-time configuration into updater settings, leaving limits and schedule at their
 * defaults.
 */
#include "updater/updater_settings.h"

#include "config/app_config.h"

namespace sevanto::updater {

UpdaterSettings configured_updater_settings() {
  const config::UpdaterSettings& configured = config::updater();
  UpdaterSettings settings;
  // front() on an empty list is undefined, so having no endpoints gives an empty address.
  settings.manifest_url = configured.endpoints.empty() ? std::string() : std::string(configured.endpoints.front());
  settings.public_key = std::string(configured.public_key);
  settings.current_version = std::string(config::identity().version);
  return settings;
}

}  // namespace sevanto::updater
