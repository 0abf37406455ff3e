// Sending one JSON request to the Nimbrel service and reading its reply:
// the request as the service expects it (headers, identity, user agent,
// limits) and the reply as the front end reads it, the HTTP status with the
// body's JSON, whatever the status. Nothing here is shared between calls.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"
#include "core/executor.h"
#include "http/http_client.h"

namespace sevanto::nimbrel {

// Fixed with this release's version; not read from the configuration.
inline constexpr std::string_view kUserAgent = "Sevanto-Nimbrel/0.3.61";
inline constexpr std::string_view kStartFailedText = "Unable to start the Nimbrel request. Please restart Sevanto.";

struct NimbrelLimits {
  // Until the connection (TLS included) stands.
  std::chrono::milliseconds connect = std::chrono::seconds(12);
  // Connecting, sending the body, waiting and reading the whole reply.
  std::chrono::milliseconds total = std::chrono::seconds(600);
};

// The largest reply body read. A transcript of the longest recording is a
// few hundred kilobytes; a longer reply is unreadable, so a wrong server
// cannot fill the memory.
inline constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

// A POST of `json_body` (already serialised; moved in, sent as it is) to
// `url` with "Accept" and "Content-Type" set to "application/json", the user
// agent and `limits`. Plain http is let through for the loopback hosts that
// validated_api_base_url accepts.
http::HttpRequest json_post(std::string url, std::string json_body, const NimbrelLimits& limits);

// Adds one identity header: "Authorization" with `authorization` exactly as
// given when that holds something besides white space; otherwise
// "x-user-id" with `user_id` when that does; otherwise none.
void apply_identity(http::HttpRequest& request, const std::optional<std::string>& authorization,
                    const std::optional<std::string>& user_id);

// Sends `request` and answers, through `done`, {"status", "body"} with the
// reply's status and its body parsed as JSON, whatever the status. Failures:
// kStartFailedText when the client cannot take the request; the transport
// error text (nimbrel_transport_error) when no reply arrived; the
// unexpected-response text when the body could not be read whole (a time
// limit striking while it is read included) or is not JSON. The reply is
// parsed, and `done` runs, on `reader`.
void send_json(http::HttpClient& client, http::HttpRequest request, std::string_view context,
               CancellationToken cancellation, Executor& reader,
               std::function<void(Result<nlohmann::ordered_json>)> done);

}  // namespace sevanto::nimbrel
