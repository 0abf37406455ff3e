// What comes back from one transfer: the final response's head, its body in
// chunks, and how the transfer ended. Delivered through ResponseHandlers on
// the HttpClient's own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/http_request.h"

namespace sevanto::http {

// The status line and headers of the final response (after any redirects).
struct ResponseHead {
  std::uint16_t status = 0;
  std::vector<HttpHeader> headers;  // in the order received, values without surrounding white space

  // The first header of this name, compared without regard to letter case.
  std::optional<std::string_view> header(std::string_view name) const;
};

// Why a transfer ended without its whole response. Callers that tell
// failures apart test them in this order: kTimeout, then kConnect and
// kExchange, then the rest.
enum class TransferFailure {
  kTimeout,      // a limit of TransferLimits ran out
  kConnect,      // no connection: name resolution, refused, TLS handshake or certificate
  kExchange,     // the connection broke off: reset, closed early, a send or receive error
  kCancelled,    // the transfer's cancellation token was cancelled
  kStopped,      // a handler answered false
  kUnavailable,  // the client could not take the transfer (stopped, out of resources)
  kOther,        // the request was refused before sending (bad URL, scheme, header
                 // value), a redirect was refused, the reply was not HTTP, ...
};

struct TransferError {
  TransferFailure failure = TransferFailure::kOther;
  // For logs and details: the URL and libcurl's text, e.g. "GET
  // https://example.org/x: Could not connect to server (Connection refused)".
  std::string message;
  // The final response's head had arrived (on_head ran): the failure struck
  // while its body was read.
  bool head_received = false;
};

// Callbacks of one transfer, all on the client's thread, one at a time and in
// this order: on_head once (when the final head is in), on_body for each
// chunk, on_done exactly once, last. Keep them short: a slow handler holds
// every other transfer of the client. Handlers left empty accept everything.
struct ResponseHandlers {
  // Answer false to stop the transfer (it then ends with kStopped).
  std::function<bool(const ResponseHead& head)> on_head;
  std::function<bool(std::string_view chunk)> on_body;
  // nullopt: the whole response arrived. Otherwise why it did not; on_head
  // may or may not have run (TransferError::head_received).
  std::function<void(std::optional<TransferError> error)> on_done;
};

}  // namespace sevanto::http
