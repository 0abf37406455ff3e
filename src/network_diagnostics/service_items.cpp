/*
 * Turns the outcome of one request into the item shown to the user. The three item functions
 * follow the same path: no head means the service was not reached, a status outside 2xx means it
 * refused, and what remains is a success, except that the manifest's body must also look right.
 * They share the helpers for the advice texts, so the same kind of failure reads alike for each
 * service.
 */
#include "network_diagnostics/service_items.h"

namespace sevanto::network_diagnostics {
namespace {

// Both bounds are included: 204 passes, while 304 and 404 do not and are reported as refused.
bool is_success(std::uint16_t status) { return status >= 200 && status <= 299; }

std::string refused_detail(std::string_view host, std::uint16_t status) {
  return "Ask IT to allow " + std::string(host) + " for Sevanto. Server status: " + std::to_string(status) + ".";
}

std::string unreachable_detail(std::string_view host) {
  return "Ask IT to allow Sevanto to reach " + std::string(host) + " over HTTPS.";
}

// Searched in the raw bytes: decoding invalid UTF-8 with replacement never
// makes or breaks an ASCII run like these.
bool looks_like_manifest(const std::string& body) {
  // A text search, not a JSON parse: the keys may come in either order and at any depth, so
  // {"platforms":{},"version":"1.2"} matches.
  return body.find("\"version\"") != std::string::npos && body.find("\"platforms\"") != std::string::npos;
}

// The transfer's failure when no status arrived; without a recorded failure
// (which the client never reports) it counts as "anything else".
http::TransferError failure_of(const http::WholeResponse& response) {
  return response.error.value_or(http::TransferError{http::TransferFailure::kOther, {}, false});
}

}  // namespace

// app_service_item chooses its code by the same grouping of failures. Change both together, or the
// code and the sentence will disagree.
std::string connection_failure_message(const http::TransferError& failure) {
  switch (failure.failure) {
    case http::TransferFailure::kTimeout:
      return "No answer before the check timed out. This network may be blocking Sevanto.";
    case http::TransferFailure::kConnect:
    case http::TransferFailure::kExchange:
      return "Sevanto could not connect from this network.";
    // Also takes the kOther that failure_of supplies when no error was recorded.
    default:
      return "Sevanto could not finish this connection check.";
  }
}

DiagnosticItem updates_item(const http::WholeResponse& response, std::string_view host) {
  const std::string id = "updates";
  const std::string label = "App updates";
  // Has to come before the status is read, because the next line dereferences the head.
  if (!response.head) return failed_item(id, label, connection_failure_message(failure_of(response)), unreachable_detail(host));
  const std::uint16_t status = response.head->status;
  if (!is_success(status)) {
    return failed_item(id, label, "The update server answered, but did not allow the request.",
                       refused_detail(host, status));
  }
  // An error after the head fails the item even when the part of the body that did arrive holds
  // both keys.
  if (response.error || !looks_like_manifest(response.body)) {
    return failed_item(id, label, "Sevanto reached the update server, but the reply did not look right.",
                       "Try again later. If it repeats only at work, ask IT to allow " + std::string(host) + ".");
  }
  return ok_item(id, label, "Sevanto can check for new versions.", "Updates use " + std::string(host) + ".");
}

DiagnosticItem app_service_item(const http::WholeResponse& response, std::string_view host) {
  const std::string id = "appService";
  const std::string label(kAppServiceLabel);
  if (!response.head) {
    const http::TransferError failure = failure_of(response);
    // Stays "other" unless the failure is one of those below; a broken exchange counts as
    // "connect", just like a failed connection.
    std::string code = "other";
    if (failure.failure == http::TransferFailure::kTimeout) {
      code = "timeout";
    } else if (failure.failure == http::TransferFailure::kConnect || failure.failure == http::TransferFailure::kExchange) {
      code = "connect";
    }
    return coded_item(id, label, "failed", code, std::nullopt, connection_failure_message(failure),
                      unreachable_detail(host));
  }
  const std::uint16_t status = response.head->status;
  if (!is_success(status)) {
    // The status is given twice: a 403 sets statusCode to 403 for programs and ends the detail
    // with "Server status: 403." for people.
    return coded_item(id, label, "failed", "refused", status,
                      "The Sevanto app service answered, but did not allow the request.", refused_detail(host, status));
  }
  // Decided by the status alone: response.error is not looked at once a head has arrived, since
  // connection_check.cpp asks for no body here.
  return coded_item(id, label, "ok", "ok", std::nullopt, "Sevanto can reach the Sevanto app service.",
                    "Usage statistics and the install census use " + std::string(host) + ".");
}

DiagnosticItem nimbrel_item(const http::WholeResponse& response, std::string_view host) {
  const std::string id = "nimbrel";
  const std::string label = "Nimbrel";
  if (!response.head) return failed_item(id, label, connection_failure_message(failure_of(response)), unreachable_detail(host));
  const std::uint16_t status = response.head->status;
  if (!is_success(status)) {
    return failed_item(id, label, "Nimbrel answered, but did not allow the request.", refused_detail(host, status));
  }
  // As with the app service, a 2xx head is enough and neither the body nor a later error is
  // consulted.
  return ok_item(id, label, "Sevanto can reach the Nimbrel service.", "Nimbrel uses " + std::string(host) + ".");
}

}  // namespace sevanto::network_diagnostics
