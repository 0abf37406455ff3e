// What each of the connection check's three requests tells the user: the
// outcome of one request (a status, a body, or no reply at all) turned into
// its item, naming the host the user's IT department would have to allow.
// Pure; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "http/http_response.h"
#include "http/whole_response.h"
#include "network_diagnostics/diagnostic_report.h"

namespace sevanto::network_diagnostics {

// The app service's name for the user (the front end shows its own text).
inline constexpr std::string_view kAppServiceLabel = "Sevanto app service";

// The sentence for a request that ended without a status: a time-out; a
// failed connection or exchange; anything else.
std::string connection_failure_message(const http::TransferError& failure);

// The update manifest: "ok" only for a 2xx whose whole body holds the JSON
// keys "version" and "platforms" (in double quotes, as JSON writes keys).
DiagnosticItem updates_item(const http::WholeResponse& response, std::string_view host);
// The app service's "/health" (its body is not read), with `code` and, when
// refused, `statusCode`.
DiagnosticItem app_service_item(const http::WholeResponse& response, std::string_view host);
// The Nimbrel API's "/health" (its body is not read).
DiagnosticItem nimbrel_item(const http::WholeResponse& response, std::string_view host);

}  // namespace sevanto::network_diagnostics
