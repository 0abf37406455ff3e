/*
 * Carries one HTTP exchange through a libcurl easy handle, from the checked request to its ending.
 * The constructor prepares the handle in configure() and keeps a refusal in refused_ for the owner
 * to report; otherwise the owner adds the handle to its multi loop and calls mark_started(). While
 * the loop runs, libcurl calls the static callbacks, which forward to header_line() and
 * body_bytes(), and these hand over the head before any body bytes. The ending comes from
 * outcome() or failure() and is reported by finish(). The callbacks also keep head_delivered_,
 * paused_ and last_arrival_ current, from which stall_deadline() works.
 */
#include "http/curl_transfer.h"

#include <charconv>
#include <exception>
#include <span>

#include "http/request_checks.h"

namespace sevanto::http::curl_internal {
namespace {

// A chain longer than this ends with a libcurl error that failure_of() maps to kOther.
constexpr long kMaxRedirects = 10;

bool is_followed_redirect(std::uint16_t status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "HTTP/1.1 404 Not Found" -> 404; 0 when the line carries no status.
std::uint16_t status_of(std::string_view status_line) {
  const std::size_t space = status_line.find(' ');
  if (space == std::string_view::npos) return 0;
  std::string_view digits = status_line.substr(space + 1, 3);
  std::uint16_t status = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
  // All the digits taken must parse: "20x" stops before the end and gives 0.
  return error == std::errc() && end == digits.data() + digits.size() ? status : 0;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // A line of nothing but whitespace becomes empty, which is how header_line() recognises the end
  // of a header block.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

TransferFailure failure_of(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return TransferFailure::kTimeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return TransferFailure::kConnect;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_QUIC_CONNECT_ERROR:
    case CURLE_SSL_SHUTDOWN_FAILED:
      return TransferFailure::kExchange;
    default:
      return TransferFailure::kOther;
  }
}

}  // namespace

Transfer::Transfer(std::uint64_t id, HttpRequest request, ResponseHandlers handlers, CancellationToken cancellation)
    : id_(id),
      request_(std::move(request)),
      handlers_(std::move(handlers)),
      flow_(handlers_.flow),
      cancellation_(std::move(cancellation)) {
  // Runs once the members are set, since configure() reads request_ and gives libcurl pointers to
  // this object. The transfer must therefore stay at its address while the handle lives.
  refused_ = configure();
}

Transfer::~Transfer() {
  // The resume callback goes first, so that the flow, which may be shared, keeps none for a
  // transfer that is gone. The easy handle goes before the header list, because libcurl uses the
  // list without copying it.
  if (flow_) flow_->on_resume({});
  if (easy_ != nullptr) curl_->curl_easy_cleanup(easy_);
  if (header_list_ != nullptr) curl_->curl_slist_free_all(header_list_);
}

std::optional<TransferError> Transfer::configure() {
  if (request_.method != "GET" && request_.method != "POST") {
    return failure(TransferFailure::kOther, "only GET and POST are supported");
  }
  Result<const CurlLibrary*> curl = curl_library();
  if (!curl) return failure(TransferFailure::kUnavailable, curl.error());
  curl_ = *curl;
  // The checks' texts name the URL or header themselves.
  if (Result<void> url = check_request_url(request_.url, request_.allow_loopback_http); !url) {
    return TransferError{TransferFailure::kOther, url.error(), false};
  }
  for (const HttpHeader& header : request_.headers) {
    if (Result<void> checked = check_header(header); !checked) {
      return TransferError{TransferFailure::kOther, checked.error(), false};
    }
  }
  // The agent is sent as a header too, so it has to pass the same check.
  if (Result<void> agent = check_header({"User-Agent", request_.user_agent}); !agent) {
    return TransferError{TransferFailure::kOther, agent.error(), false};
  }

  easy_ = curl_->curl_easy_init();
  if (easy_ == nullptr) return failure(TransferFailure::kUnavailable, "libcurl could not make a transfer");

  // Each header as "Name: value"; libcurl's "Name;" form sends an empty value.
  auto add_header = [this](const std::string& line) {
    curl_slist* grown = curl_->curl_slist_append(header_list_, line.c_str());
    // A failed append leaves the old list intact; header_list_ keeps pointing to it, so the
    // destructor still frees it.
    if (grown == nullptr) return false;
    header_list_ = grown;
    return true;
  };
  bool ok = true;
  for (const HttpHeader& header : request_.headers) {
    ok = ok && add_header(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
  }
  // libcurl would otherwise wait for "100 Continue" before a large body.
  if (request_.method == "POST") ok = ok && add_header("Expect:");

  // After the first failure the remaining options are skipped and ok stays false until the check
  // at the end. The value passes through a variadic call without conversion, so its type must be
  // exactly what the option expects: 1L rather than 1, or a curl_off_t for the _LARGE options.
  auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_->curl_easy_setopt(easy_, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_ERRORBUFFER, error_text_);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, request_.allow_loopback_http ? "http,https" : "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_PATH_AS_IS, 1L);
  // Transfers share nothing: no connection is kept or reused.
  set(CURLOPT_FRESH_CONNECT, 1L);
  set(CURLOPT_FORBID_REUSE, 1L);
  set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  set(CURLOPT_HTTPHEADER, header_list_);
  set(CURLOPT_HEADERFUNCTION, &Transfer::on_header_line);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  set(CURLOPT_WRITEFUNCTION, &Transfer::on_body_bytes);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  if (!request_.user_agent.empty()) set(CURLOPT_USERAGENT, request_.user_agent.c_str());
  // A limit of zero sets nothing and leaves libcurl's own default in force.
  if (request_.limits.connect.count() > 0) set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.limits.connect.count()));
  if (request_.limits.total.count() > 0) set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.limits.total.count()));
  if (request_.receive_buffer > 0) set(CURLOPT_BUFFERSIZE, static_cast<long>(request_.receive_buffer));
  if (request_.range_from) {
    // An open-ended range: 500 gives "500-", everything from byte 500 on.
    range_text_ = std::to_string(*request_.range_from) + "-";
    set(CURLOPT_RANGE, range_text_.c_str());
  }
  if (request_.method == "POST") {
    set(CURLOPT_POST, 1L);
    // A body is streamed through the callbacks, with its size announced beforehand. Without one,
    // an explicit empty body is set, as libcurl would otherwise ask its read callback for data.
    if (request_.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      set(CURLOPT_READFUNCTION, &Transfer::on_read_body);
      set(CURLOPT_READDATA, static_cast<void*>(this));
      set(CURLOPT_SEEKFUNCTION, &Transfer::on_seek_body);
      set(CURLOPT_SEEKDATA, static_cast<void*>(this));
    } else {
      set(CURLOPT_POSTFIELDSIZE, 0L);
      set(CURLOPT_POSTFIELDS, "");
    }
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (!ok) return failure(TransferFailure::kUnavailable, "libcurl refused the transfer's settings");
  return std::nullopt;
}

void Transfer::mark_started(Clock::time_point now) {
  started_at_ = now;
  last_arrival_ = now;
}

// The time at which silence counts as a stall, or nothing when no limit applies. The wait for the
// head runs from the start and is not extended by interim replies or redirects. After that each
// arrival moves the deadline: with a body_stall of 20 s, a chunk at second 5 allows until second
// 25, and another at second 12 until second 32.
std::optional<Clock::time_point> Transfer::stall_deadline() const {
  // A receiver that holds the body back is not a silent server.
  if (paused_) return std::nullopt;
  if (!head_delivered_) {
    if (request_.limits.head_stall.count() > 0) return started_at_ + request_.limits.head_stall;
    return std::nullopt;
  }
  if (request_.limits.body_stall.count() > 0) return last_arrival_ + request_.limits.body_stall;
  return std::nullopt;
}

std::string Transfer::described(std::string_view why) const {
  return request_.method + " " + request_.url + ": " + std::string(why);
}

TransferError Transfer::failure(TransferFailure kind, std::string_view why) const {
  return TransferError{kind, described(why), head_delivered_, connected()};
}

bool Transfer::connected() const {
  if (head_delivered_) return true;
  // Set once the request is about to go out, connection and TLS done.
  curl_off_t ready = 0;
  // The null test comes first because failure() also runs from configure(), before there is a
  // handle or even a loaded libcurl.
  return easy_ != nullptr && curl_->curl_easy_getinfo(easy_, CURLINFO_PRETRANSFER_TIME_T, &ready) == CURLE_OK &&
         ready > 0;
}

void Transfer::unpause(Clock::time_point now) {
  // Both are set before libcurl is called: body_bytes() may run inside that call and pause again,
  // and clearing paused_ afterwards would lose that. Restarting last_arrival_ keeps the time spent
  // paused from counting as a stall.
  paused_ = false;
  last_arrival_ = now;
  // May deliver the held bytes at once, from inside this call.
  curl_->curl_easy_pause(easy_, CURLPAUSE_CONT);
}

std::optional<TransferError> Transfer::outcome(CURLcode code) {
  // The receiver's stop and a body read error come before the code, because libcurl reports them
  // only as a generic write error or an aborted callback.
  if (stopped_by_handler_) return failure(TransferFailure::kStopped, "stopped by its receiver");
  if (body_read_error_) return failure(TransferFailure::kOther, *body_read_error_);
  if (code == CURLE_OK) {
    // A reply without body bytes: its head may not have gone out yet.
    if (!head_delivered_) {
      long status = 0;
      curl_->curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
      head_.status = static_cast<std::uint16_t>(status);
      if (!deliver_head()) return failure(TransferFailure::kStopped, "stopped by its receiver");
    }
    return std::nullopt;
  }
  // The error buffer usually says more than the code's fixed text, but libcurl may leave it empty.
  return failure(failure_of(code), error_text_[0] != '\0' ? error_text_ : curl_->curl_easy_strerror(code));
}

void Transfer::finish(std::optional<TransferError> error) {
  // Moving the handlers out first means that a second call finds no on_done and reports nothing.
  // It also releases whatever they captured when this call returns.
  ResponseHandlers handlers = std::move(handlers_);
  handlers_ = {};
  if (!handlers.on_done) return;
  try {
    handlers.on_done(std::move(error));
  } catch (const std::exception&) {
    // A handler's failure must not end the loop every other transfer runs on.
  }
}

bool Transfer::deliver_head() {
  // Set before on_head runs, so that a failure reported from now on says the head was delivered,
  // even if the handler refuses it or throws.
  head_delivered_ = true;
  last_arrival_ = Clock::now();
  if (!handlers_.on_head) return true;
  bool go_on = false;
  try {
    go_on = handlers_.on_head(head_);
  } catch (const std::exception&) {
    go_on = false;
  }
  stopped_by_handler_ = !go_on;
  return go_on;
}

std::size_t Transfer::header_line(std::string_view line) {
  // Trailers after the body are not part of the head.
  if (head_delivered_) return line.size();
  const std::string_view text = trimmed(line);
  if (text.starts_with("HTTP/")) {
    // Each status line starts a new head, dropping the headers of an interim reply or a redirect
    // before it.
    head_ = ResponseHead{status_of(text), {}};
    return line.size();
  }
  if (text.empty()) {
    // The end of a header block. Interim replies (100 Continue) and the
    // redirects libcurl follows are not the final head.
    if (head_.status >= 100 && head_.status < 200) return line.size();
    // A 302 without a Location has nowhere to lead, so it is delivered as the final head.
    if (is_followed_redirect(head_.status) && head_.header("Location")) return line.size();
    return deliver_head() ? line.size() : 0;
  }
  // Only the first colon separates: "X-Time: 10:30" gives the value "10:30". A line without a
  // colon is dropped.
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) {
    head_.headers.push_back({std::string(trimmed(text.substr(0, colon))), std::string(trimmed(text.substr(colon + 1)))});
  }
  return line.size();
}

std::size_t Transfer::body_bytes(std::string_view chunk) {
  if (!head_delivered_) {
    long status = 0;
    curl_->curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    head_.status = static_cast<std::uint16_t>(status);
    if (!deliver_head()) return 0;
  }
  last_arrival_ = Clock::now();
  // Asked before on_body, because a paused chunk comes again in full and the receiver would
  // otherwise see it twice.
  if (flow_ && flow_->paused()) {
    // libcurl keeps the chunk and offers it again once unpaused.
    paused_ = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  if (!handlers_.on_body) return chunk.size();
  bool go_on = false;
  try {
    go_on = handlers_.on_body(chunk);
  } catch (const std::exception&) {
    go_on = false;
  }
  stopped_by_handler_ = !go_on;
  // Any other count than the chunk's size makes libcurl end the transfer.
  return go_on ? chunk.size() : 0;
}

std::size_t Transfer::on_header_line(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<Transfer*>(self)->header_line(std::string_view(data, size * count));
}

std::size_t Transfer::on_body_bytes(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<Transfer*>(self)->body_bytes(std::string_view(data, size * count));
}

std::size_t Transfer::on_read_body(char* buffer, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<Transfer*>(self);
  Result<std::size_t> read = transfer->request_.body->read(std::span<char>(buffer, size * count));
  if (!read) {
    // libcurl only learns that reading was aborted; the text is kept here for outcome().
    transfer->body_read_error_ = read.error();
    return CURL_READFUNC_ABORT;
  }
  return *read;
}

int Transfer::on_seek_body(void* self, curl_off_t offset, int origin) {
  auto* transfer = static_cast<Transfer*>(self);
  // Only a return to the very start is supported, which is what resending the body needs, for
  // instance after a 307 redirect. CANTSEEK lets libcurl look for another way, whereas FAIL ends
  // the transfer.
  if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
  Result<void> rewound = transfer->request_.body->rewind();
  return rewound ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

}  // namespace sevanto::http::curl_internal
