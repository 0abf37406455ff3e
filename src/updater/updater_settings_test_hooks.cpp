// Test builds only: the updater's addresses, key and limits from the
// environment, so end-to-end tests install from loopback servers.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "updater/updater_settings.h"

namespace sevanto::updater {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<unsigned long long> number(const char* name) {
  auto text = variable(name);
  if (!text) return std::nullopt;
  unsigned long long value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

UpdaterSettings updater_settings() {
  UpdaterSettings settings = configured_updater_settings();
  if (auto url = variable("SEVANTO_TEST_UPDATE_MANIFEST_URL")) {
    settings.manifest_url = *url;
    settings.allow_loopback_http = true;
  } else {
    settings.schedule_enabled = false;
  }
  if (auto key = variable("SEVANTO_TEST_UPDATE_PUBLIC_KEY")) settings.public_key = *key;
  if (auto bytes = number("SEVANTO_TEST_UPDATE_MAX_ARCHIVE_BYTES")) settings.max_archive_bytes = *bytes;
  if (auto ms = number("SEVANTO_TEST_UPDATE_FIRST_DELAY_MS")) {
    settings.first_delay_manual = settings.first_delay_login = std::chrono::milliseconds(*ms);
  }
  return settings;
}

}  // namespace sevanto::updater
