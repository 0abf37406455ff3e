// The core's one door to HTTP. Modules describe a request (HttpRequest),
// receive the response through callbacks (ResponseHandlers), and never wait:
// a transfer runs on the client's own thread and ends by calling on_done.
// The real client is libcurl's (new_curl_http_client); tests may put any
// other implementation in its place.
//
// Every transfer of the real client:
// - TLS is verified against the system's certificate store;
// - redirects are followed (at most 10), to https addresses only;
// - opens a connection of its own, closed afterwards: nothing is shared
//   between transfers;
// - sends no header values holding control characters (header injection):
//   such a request ends with kOther before anything is sent.
#pragma once

#include <memory>

#include "core/cancellation.h"
#include "http/http_request.h"
#include "http/http_response.h"

namespace sevanto::http {

// Thread-safe: any thread may start transfers at any time.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts `request` and returns at once; the handlers run later on the
  // client's thread, never inside this call. Cancelling `cancellation` ends
  // the transfer promptly with kCancelled. A client that has stopped ends
  // the transfer with kUnavailable.
  virtual void start(HttpRequest request, ResponseHandlers handlers, CancellationToken cancellation) = 0;
};

}  // namespace sevanto::http
