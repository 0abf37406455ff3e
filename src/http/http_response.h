// What comes back from one transfer: the final response's head, its body in
// chunks, and how the transfer ended. Delivered through ResponseHandlers on
// the HttpClient's own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
  // A connection (TLS included) stood: false for a failure, a time limit
  // among them, that struck while connecting.
  bool connected = false;
};

// Lets a receiver that cannot keep up hold back a transfer's body (a slow
// disk): while paused, the client delivers no chunk and reads nothing more
// from the connection, so TCP's own flow control holds the server, and the
// body stall limit does not run. Thread-safe; shared by the receiver and
// the client.
class BodyFlow {
 public:
  // Takes effect before the next chunk.
  void pause();
  // Lets the body flow again; the stall limit starts afresh.
  void resume();
  bool paused() const;

  // For HttpClient implementations: `wake` runs after every resume() (on
  // its caller's thread) until it is replaced; an empty one ends that.
  void on_resume(std::function<void()> wake);

 private:
  std::atomic<bool> paused_{false};  // read for every chunk: no lock
  std::mutex mutex_;                 // guards wake_
  std::function<void()> wake_;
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
  // Null: the body is delivered as fast as it arrives.
  std::shared_ptr<BodyFlow> flow;
};

}  // namespace sevanto::http
