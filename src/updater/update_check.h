// One update check: fetch the release manifest, compare its version with the
// running one, and tell every window when a newer release exists. Never
// waits: answers arrive through callbacks on the HTTP client's thread.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"
#include "core/cancellation.h"
#include "updater/install_layout.h"
#include "updater/release_manifest.h"
#include "updater/updater_settings.h"

namespace sevanto {
class EventSink;
namespace http {
class HttpClient;
}
}  // namespace sevanto

namespace sevanto::updater {

inline constexpr std::string_view kUpdateAvailableEvent = "sevanto://update-available";

// GETs the manifest (Accept "application/json"). Answers the release when
// its version is greater than the running one, nullopt when the server says
// 204 or the release is not newer. Failures (no "Update check failed: "
// prefix) name the address: "GET <url>: the server answered with status 500.",
// the transfer's own text, or the manifest's fault.
void check_for_update(http::HttpClient& client, const UpdaterSettings& settings, CancellationToken cancellation,
                      std::function<void(Result<std::optional<ReleaseManifest>>)> done);

// UpdateInfo: version, currentVersion, pubDate, notes, in that order.
nlohmann::ordered_json update_info_json(const ReleaseManifest& release, std::string_view current_version);

// One check with the event: answers a CheckResult ({kind, info, error,
// cannotInstall}) and, when an update exists, first emits
// "sevanto://update-available" with its UpdateInfo to all windows (and,
// for a copy that cannot install it, "cannotInstall" with the reason). Never
// fails: a failure is kind "failed" with "Update check failed: " and its
// text. `cannotInstall` is null, except beside an available update that
// this copy cannot install: then it holds the reason `find_installation`
// gives (a package manager's copy, a read-only folder), known before
// anything is downloaded.
void check_and_notify(http::HttpClient& client, const UpdaterSettings& settings, EventSink& events,
                      std::function<Result<InstallLayout>()> find_installation, CancellationToken cancellation,
                      std::function<void(nlohmann::ordered_json)> done);

}  // namespace sevanto::updater
