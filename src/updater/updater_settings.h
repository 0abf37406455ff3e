// Where the updater looks for releases, which key their archives must be
// signed with, and its limits. Release builds use the build-time
// configuration only; test builds (SEVANTO_TEST_HOOKS) let environment
// variables point them at loopback servers and a test key.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace sevanto::updater {

struct UpdaterSettings {
  std::string manifest_url;     // "latest.json" on the download server
  std::string public_key;       // base64 of a minisign public-key file
  std::string current_version;  // the running application's version
  // The manifest request, connecting included.
  std::chrono::milliseconds check_time_limit = std::chrono::seconds(30);
  // The archive download: connecting, and the longest pause in its body.
  std::chrono::milliseconds download_connect_limit = std::chrono::seconds(30);
  std::chrono::milliseconds download_stall_limit = std::chrono::seconds(60);
  // Larger archives are refused while they arrive (a release is ~100 MiB);
  // a wrong or hostile server cannot fill the disk.
  std::size_t max_archive_bytes = std::size_t{512} << 20;
  // Larger manifests are refused (a real one is well under 4 KiB).
  std::size_t max_manifest_bytes = std::size_t{1} << 20;
  // The update schedule: the first check after a manual launch or a launch
  // at login, then one per period.
  std::chrono::milliseconds first_delay_manual = std::chrono::seconds(5);
  std::chrono::milliseconds first_delay_login = std::chrono::seconds(60);
  std::chrono::milliseconds period = std::chrono::hours(24);
  bool schedule_enabled = true;

  // The first delay for this launch.
  std::chrono::milliseconds first_delay(bool launched_at_login) const {
    return launched_at_login ? first_delay_login : first_delay_manual;
  }
  // Plain http to loopback hosts, for the manifest and the archive: only
  // ever set by tests.
  bool allow_loopback_http = false;
};

// The build-time configuration: the first updater endpoint, its public key
// and the application's version.
UpdaterSettings configured_updater_settings();

// What the application uses: configured_updater_settings(). In test builds
// only, these environment variables (when set and not empty) replace their
// part: SEVANTO_TEST_UPDATE_MANIFEST_URL (also allows plain http to loopback
// hosts), SEVANTO_TEST_UPDATE_PUBLIC_KEY, SEVANTO_TEST_UPDATE_MAX_ARCHIVE_BYTES
// and SEVANTO_TEST_UPDATE_FIRST_DELAY_MS (both first delays). A test build
// without SEVANTO_TEST_UPDATE_MANIFEST_URL runs no scheduled checks, so test
// runs never reach the real download server.
UpdaterSettings updater_settings();

}  // namespace sevanto::updater
