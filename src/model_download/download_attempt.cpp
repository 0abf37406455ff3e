#include "model_download/download_attempt.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include "core/async_runtime.h"
#include "http/http_client.h"
#include "model_download/content_range.h"
#include "model_download/partial_prefix.h"
#include "model_download/status_text.h"
#include "quorvel/file_digest.h"

namespace sevanto::model_download {
namespace {

using Kind = AttemptOutcome::Kind;

const char kRejectedRangeText[] = "Server rejected resume range; partial discarded.";

std::string system_text(int error) { return std::strerror(error); }

std::optional<std::uint64_t> content_length(const http::ResponseHead& head) {
  auto value = head.header("Content-Length");
  if (!value || value->empty()) return std::nullopt;
  std::uint64_t length = 0;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), length);
  if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
  return length;
}

std::string hex_digest(crypto_hash_sha256_state& state) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&state, digest);
  char hex[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

void remove_quietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Durability of the rename itself; a failure here cannot be acted on.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

class Attempt : public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(http::HttpClient& client, AsyncRuntime& runtime, AttemptPlan plan, CancellationToken quit,
          std::function<void(AttemptOutcome)> done)
      : client_(client), runtime_(runtime), plan_(std::move(plan)), quit_(std::move(quit)), done_(std::move(done)) {}

  ~Attempt() { close_file(); }

  void start() {
    if (cancelled()) return finish({Kind::kCancelled, {}});
    on_blocking_pool("Prefix re-hash task failed: background task failed", [](Attempt& self) {
      PartialPrefix prefix = hash_partial_prefix(self.plan_.partial);
      self.digest_ = prefix.digest;
      self.received_ = prefix.bytes;
      self.send();
    });
  }

 private:
  bool cancelled() const { return plan_.cancel_flag->load() || quit_.is_cancelled(); }

  // Runs `job` on the blocking pool; when the runtime drops it unrun (it is
  // stopping), the attempt ends as Fatal with `dropped_text`.
  void on_blocking_pool(std::string dropped_text, void (*job)(Attempt&)) {
    struct Job {
      std::shared_ptr<Attempt> attempt;
      std::string dropped_text;
      bool ran = false;
      ~Job() {
        if (!ran) attempt->finish({Kind::kFatal, dropped_text});
      }
    };
    auto pending = std::make_shared<Job>();
    pending->attempt = shared_from_this();
    pending->dropped_text = std::move(dropped_text);
    runtime_.post_blocking([pending, job] {
      pending->ran = true;
      job(*pending->attempt);
    });
  }

  void send() {
    http::HttpRequest request;
    request.url = plan_.source.url;
    if (received_ > 0) request.range_from = received_;
    request.limits.connect = plan_.timing.connect;
    request.limits.head_stall = plan_.timing.stall;
    request.limits.body_stall = plan_.timing.stall;
    request.allow_loopback_http = plan_.timing.allow_loopback_http;
    auto self = shared_from_this();
    http::ResponseHandlers handlers;
    handlers.on_head = [self](const http::ResponseHead& head) { return self->on_head(head); };
    handlers.on_body = [self](std::string_view chunk) { return self->on_body(chunk); };
    handlers.on_done = [self](std::optional<http::TransferError> error) { self->on_done(std::move(error)); };
    client_.start(std::move(request), std::move(handlers), quit_);
  }

  bool stop_with(AttemptOutcome outcome) {
    outcome_ = std::move(outcome);
    return false;
  }

  std::string returned_text(std::uint16_t status) const {
    return plan_.source.url + " returned " + status_text(status);
  }

  bool on_head(const http::ResponseHead& head) {
    switch (head.status) {
      case 403:
      case 404:
        return stop_with({Kind::kSourceUnavailable, returned_text(head.status)});
      case 416:
        // A partial file that already holds the whole model (an earlier
        // rename failed) is checked and installed rather than thrown away.
        if (received_ > 0 && (received_ == plan_.expected_size || content_range_total(head) == received_)) {
          verify_held_file_ = true;
          return false;
        }
        remove_quietly(plan_.partial);
        return stop_with({Kind::kRetry, kRejectedRangeText});
      case 200:
        if (received_ > 0) {
          // The whole file instead of the rest: start the partial file anew.
          crypto_hash_sha256_init(&digest_);
          received_ = 0;
        }
        break;
      case 206: {
        // Bytes from anywhere but the end of what we hold would corrupt the
        // file until the digest caught it at the very end.
        const auto start = content_range_start(head);
        if (start != received_) {
          remove_quietly(plan_.partial);
          return stop_with({Kind::kRetry, "Server resumed at byte " + (start ? std::to_string(*start) : "?") +
                                              " instead of " + std::to_string(received_) + "; partial discarded."});
        }
        break;
      }
      default:
        return stop_with({Kind::kRetry, returned_text(head.status)});
    }
    if (auto whole = content_range_total(head)) {
      total_ = *whole;
    } else if (auto length = content_length(head)) {
      total_ = *length + received_;
    } else {
      total_ = 0;
    }
    // Truncated whenever we start from 0: leftover bytes (a removal that
    // failed, an unreadable file) would otherwise precede the new body.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (received_ == 0 ? O_TRUNC : 0);
    fd_ = ::open(plan_.partial.c_str(), flags, 0666);
    if (fd_ < 0) return stop_with({Kind::kFatal, "Unable to open partial file: " + system_text(errno)});
    if (cancelled()) return stop_with({Kind::kCancelled, {}});
    return true;
  }

  bool on_body(std::string_view chunk) {
    // A server that sends more than it announced could fill the disk.
    if (total_ > 0 && chunk.size() > total_ - received_) {
      close_file();
      remove_quietly(plan_.partial);
      return stop_with({Kind::kRetry, "Server sent more than the announced " + std::to_string(total_) +
                                           " bytes; partial discarded."});
    }
    crypto_hash_sha256_update(&digest_, reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size());
    std::size_t written = 0;
    while (written < chunk.size()) {
      const ssize_t n = ::write(fd_, chunk.data() + written, chunk.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int error = n < 0 ? errno : ENOSPC;
        return stop_with({Kind::kFatal, "Unable to write model file: " + system_text(error)});
      }
      written += static_cast<std::size_t>(n);
    }
    received_ += chunk.size();
    if (plan_.progress) plan_.progress(received_, std::max(total_, received_), plan_.source.kind);
    if (cancelled()) return stop_with({Kind::kCancelled, {}});
    return true;
  }

  void on_done(std::optional<http::TransferError> error) {
    if (verify_held_file_) {
      return on_blocking_pool("Unable to finalize model file: background task failed",
                              [](Attempt& self) { self.install_held_file(); });
    }
    if (outcome_) return finish(std::move(*outcome_));
    if (error) {
      using http::TransferFailure;
      if (error->failure == TransferFailure::kCancelled) return finish({Kind::kCancelled, {}});
      if (error->failure == TransferFailure::kTimeout) {
        return finish({Kind::kRetry, error->head_received ? "Download stalled (no data received)."
                                                          : "Timed out waiting for server response."});
      }
      return finish({Kind::kRetry, (error->head_received ? "Connection error: " : "Connection failed: ") +
                                       error->message});
    }
    on_blocking_pool("Flush failed: background task failed", [](Attempt& self) { self.finish_body(); });
  }

  // Blocking pool: the body has ended.
  void finish_body() {
    // A power loss after the rename must not leave a short file under the
    // final name: the data reaches the disk first.
    if (::fsync(fd_) != 0) return finish({Kind::kFatal, "Flush failed: " + system_text(errno)});
    close_file();
    if (cancelled()) return finish({Kind::kCancelled, {}});
    const std::string actual = hex_digest(digest_);
    if (!quorvel::same_digest(actual, plan_.expected_sha256)) {
      remove_quietly(plan_.partial);
      remove_quietly(plan_.destination);
      return finish({Kind::kRetry,
                     "Checksum mismatch (expected " + plan_.expected_sha256 + ", got " + actual + ")."});
    }
    install();
  }

  // Blocking pool: the server says there is nothing after the bytes we hold.
  void install_held_file() {
    const int fd = ::open(plan_.partial.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    if (!quorvel::same_digest(hex_digest(digest_), plan_.expected_sha256)) {
      remove_quietly(plan_.partial);
      return finish({Kind::kRetry, kRejectedRangeText});
    }
    install();
  }

  void install() {
    if (::rename(plan_.partial.c_str(), plan_.destination.c_str()) != 0) {
      return finish({Kind::kFatal, "Unable to finalize model file: " + system_text(errno)});
    }
    sync_folder(plan_.destination.parent_path());
    finish({Kind::kCompleted, {}});
  }

  void close_file() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  void finish(AttemptOutcome outcome) {
    close_file();
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(std::move(outcome));
  }

  http::HttpClient& client_;
  AsyncRuntime& runtime_;
  AttemptPlan plan_;
  CancellationToken quit_;
  std::function<void(AttemptOutcome)> done_;

  crypto_hash_sha256_state digest_{};
  std::uint64_t received_ = 0;
  std::uint64_t total_ = 0;  // 0: not stated
  int fd_ = -1;
  std::optional<AttemptOutcome> outcome_;  // decided by a handler that stopped the transfer
  bool verify_held_file_ = false;
};

}  // namespace

const char* source_kind_text(SourceKind kind) { return kind == SourceKind::kMirror ? "mirror" : "upstream"; }

void attempt_download(http::HttpClient& client, AsyncRuntime& runtime, AttemptPlan plan, CancellationToken quit,
                      std::function<void(AttemptOutcome)> done) {
  std::make_shared<Attempt>(client, runtime, std::move(plan), std::move(quit), std::move(done))->start();
}

}  // namespace sevanto::model_download
