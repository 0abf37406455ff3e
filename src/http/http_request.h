// One HTTP request as the core describes it to an HttpClient: method, URL,
// headers, an optional body read piece by piece while it is sent, and the
// transfer's own time limits. Plain values; a request is handed over whole to
// HttpClient::start and not touched by the caller afterwards.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace sevanto::http {

struct HttpHeader {
  std::string name;
  std::string value;  // sent exactly as given; a control character (CR, LF, ...) refuses the request
};

// Where a request body comes from. The client reads it in order on its own
// thread while the body is sent, and rewinds it when a redirect makes it send
// the body again. Used by one transfer at a time.
class RequestBody {
 public:
  virtual ~RequestBody() = default;

  // The whole body's length in bytes, sent as Content-Length.
  virtual std::uint64_t size() const = 0;
  // Copies the next bytes into `buffer`; answers how many (0 only at the end).
  // A failure ends the transfer with TransferFailure::kOther and its text.
  virtual Result<std::size_t> read(std::span<char> buffer) = 0;
  // Starts again from the first byte.
  virtual Result<void> rewind() = 0;
};

// A body held in memory. The text is moved in, not copied, and released with
// the body: a large body exists once while it is sent.
std::shared_ptr<RequestBody> text_body(std::string text);

// Time limits of one transfer. Zero means none (the connect limit then is
// libcurl's own, 300 s). A limit that runs out ends the transfer with
// TransferFailure::kTimeout.
struct TransferLimits {
  // From the start until the connection (TLS included) stands.
  std::chrono::milliseconds connect{0};
  // The whole transfer: connecting, sending, waiting, reading the whole body.
  std::chrono::milliseconds total{0};
  // From the start until the final response's status and headers are in:
  // a server that accepts the request and never answers.
  std::chrono::milliseconds head_stall{0};
  // Longest wait for the next body bytes once the head is in: a reply that
  // stops flowing halfway.
  std::chrono::milliseconds body_stall{0};
};

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  // https only; plain http too when allow_loopback_http and the host is
  // "localhost", "127.0.0.1" or "[::1]". Sent as written: "." and ".."
  // segments are not folded.
  std::string url;
  std::vector<HttpHeader> headers;
  // The body of a POST (null: empty). Content-Length is set from its size.
  std::shared_ptr<RequestBody> body;
  std::string user_agent;  // empty: no User-Agent header
  // Asks for the bytes from this offset to the end ("Range: bytes=N-"); the
  // response head tells whether the server obliged (206, Content-Range).
  std::optional<std::uint64_t> range_from;
  // Bytes read from the connection at a time, the most one body chunk holds
  // (0: libcurl's default, 16 KiB). Larger: fewer chunks for a bulk download,
  // at that much memory per transfer.
  std::size_t receive_buffer = 0;
  TransferLimits limits;
  bool allow_loopback_http = false;
};

}  // namespace sevanto::http
