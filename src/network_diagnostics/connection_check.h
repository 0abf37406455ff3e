// The connection check: one plain GET to each of the application's three
// online services (the update manifest, then the app service's and the
// Nimbrel API's "/health"), each awaited before the next starts, and the
// report of what came back. Changes nothing and keeps nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"
#include "http/http_client.h"
#include "network_diagnostics/check_settings.h"

namespace sevanto::network_diagnostics {

inline constexpr std::string_view kUserAgent = "Sevanto-Diagnostics/1.0";
inline constexpr std::string_view kStartFailedText =
    "Unable to start the connection check. Restart Sevanto and try again.";

// The most of the manifest read; a longer body counts as one that does not
// look right. Real manifests are a few kilobytes.
inline constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;

// Runs the check and answers the report (report_json) through `done`, on
// the client's thread, once the last request has ended. Every network
// outcome is part of the report; the only failure is kStartFailedText, when
// the client cannot take a request. A cancelled check still answers, its
// remaining requests counting as unfinished.
void run_connection_check(http::HttpClient& client, const CheckSettings& settings, CancellationToken cancellation,
                          std::function<void(Result<nlohmann::ordered_json>)> done);

}  // namespace sevanto::network_diagnostics
