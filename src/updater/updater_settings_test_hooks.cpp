// Test builds only: the updater's addresses, key and limits from the
// environment, so end-to-end tests install from loopback servers.
#include "core/environment.h"
#include "updater/updater_settings.h"

namespace sevanto::updater {

UpdaterSettings updater_settings() {
  UpdaterSettings settings = configured_updater_settings();
  if (auto url = environment_text("SEVANTO_TEST_UPDATE_MANIFEST_URL")) {
    settings.manifest_url = *url;
    settings.allow_loopback_http = true;
  } else {
    settings.schedule_enabled = false;
  }
  if (auto key = environment_text("SEVANTO_TEST_UPDATE_PUBLIC_KEY")) settings.public_key = *key;
  if (auto bytes = environment_number("SEVANTO_TEST_UPDATE_MAX_ARCHIVE_BYTES")) settings.max_archive_bytes = *bytes;
  if (auto ms = environment_number("SEVANTO_TEST_UPDATE_FIRST_DELAY_MS")) {
    settings.first_delay_manual = settings.first_delay_login = std::chrono::milliseconds(*ms);
  }
  return settings;
}

}  // namespace sevanto::updater
