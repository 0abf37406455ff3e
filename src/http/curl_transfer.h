// Internal to the libcurl client: one transfer, its easy handle and the
// callbacks that turn libcurl's view (header lines, written bytes, result
// codes) into the HttpClient contract (one head, body chunks, one ending).
// Used only on the client's loop thread after construction.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/cancellation.h"
#include "http/curl_library.h"
#include "http/http_request.h"
#include "http/http_response.h"

namespace sevanto::http::curl_internal {

using Clock = std::chrono::steady_clock;

class Transfer {
 public:
  // Checks the request and prepares the easy handle; a request that cannot
  // be sent keeps its failure (refused(), later finish()ed with it).
  Transfer(std::uint64_t id, HttpRequest request, ResponseHandlers handlers, CancellationToken cancellation);
  // Cleans up the easy handle, which must no longer be in a multi handle.
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::uint64_t id() const { return id_; }
  CURL* easy() const { return easy_; }
  const CancellationToken& cancellation() const { return cancellation_; }
  // Why the request cannot be sent at all, or nullopt.
  const std::optional<TransferError>& refused() const { return refused_; }
  // Keeps the cancellation callback for as long as the transfer lives.
  void hold(CancellationRegistration registration) { cancel_registration_ = std::move(registration); }

  bool head_received() const { return head_delivered_; }
  // A connection stood, TLS included, before the request went out.
  bool connected() const;

  // The receiver's flow control, if any, and whether libcurl holds the body
  // back for it now.
  const std::shared_ptr<BodyFlow>& flow() const { return flow_; }
  bool paused() const { return paused_; }
  // Lets the held body flow again; its stall limit counts from `now`.
  void unpause(Clock::time_point now);

  // The transfer joined the loop now: its stall limits count from here.
  void mark_started(Clock::time_point now);
  // When the stall limit now pending runs out (head or next body bytes), if
  // one is set.
  std::optional<Clock::time_point> stall_deadline() const;

  // libcurl's result turned into the ending to report (nullopt: complete).
  std::optional<TransferError> outcome(CURLcode code);
  // An ending the loop decided itself (cancelled, stalled), in the same form.
  TransferError failure(TransferFailure failure, std::string_view why) const;
  // Runs on_done once with `error` and lets go of the handlers.
  void finish(std::optional<TransferError> error);

 private:
  static std::size_t on_header_line(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t on_body_bytes(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t on_read_body(char* buffer, std::size_t size, std::size_t count, void* self);
  static int on_seek_body(void* self, curl_off_t offset, int origin);

  std::optional<TransferError> configure();
  std::size_t header_line(std::string_view line);
  std::size_t body_bytes(std::string_view chunk);
  // Sends the head to on_head once; false when the handler stopped the transfer.
  bool deliver_head();
  std::string described(std::string_view why) const;

  std::uint64_t id_;
  HttpRequest request_;
  ResponseHandlers handlers_;
  std::shared_ptr<BodyFlow> flow_;  // kept past finish() to end its wake-ups
  CancellationToken cancellation_;
  CancellationRegistration cancel_registration_;
  const CurlLibrary* curl_ = nullptr;  // set before easy_, once libcurl is loaded
  CURL* easy_ = nullptr;
  curl_slist* header_list_ = nullptr;
  char error_text_[CURL_ERROR_SIZE] = {};
  std::string range_text_;  // CURLOPT_RANGE keeps a pointer to it
  std::optional<TransferError> refused_;

  ResponseHead head_;          // the header block being read, then the final one
  bool head_delivered_ = false;
  bool stopped_by_handler_ = false;
  bool paused_ = false;
  std::optional<std::string> body_read_error_;
  Clock::time_point started_at_{};
  Clock::time_point last_arrival_{};
};

}  // namespace sevanto::http::curl_internal
