#include "model_download/download_attempt.h"

#include <fcntl.h>
#include <sys/stat.h>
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
#include "model_download/partial_writer.h"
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

// The partial file for appending, truncated when we start from 0: leftover
// bytes (a removal that failed, an unreadable file) would otherwise precede
// the new body. Never through a link, and only a regular file: anything else
// planted at that name (a link to the user's file, a FIFO) would receive the
// model's bytes or hang the download.
Result<int> open_partial(const std::filesystem::path& path, bool truncate) {
  const int flags =
      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (truncate ? O_TRUNC : 0);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return fail(ErrorKind::kDisk, system_text(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(ErrorKind::kDisk, "not a regular file");
  }
  return fd;
}

class Attempt : public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(http::HttpClient& client, AsyncRuntime& runtime, AttemptPlan plan, CancellationToken quit,
          std::function<void(AttemptOutcome)> done)
      : client_(client), runtime_(runtime), plan_(std::move(plan)), quit_(std::move(quit)), done_(std::move(done)) {}

  void start() {
    if (cancelled()) return finish({Kind::kCancelled, {}});
    on_blocking_pool("Prefix re-hash task failed: background task failed", [](Attempt& self) {
      PartialPrefix prefix = hash_partial_prefix(self.plan_.partial);
      self.digest_ = std::move(prefix.digest);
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
    // A chunk fills at most one of the writer's blocks.
    request.receive_buffer = plan_.writing.block_bytes;
    request.limits.connect = plan_.timing.connect;
    request.limits.head_stall = plan_.timing.stall;
    request.limits.body_stall = plan_.timing.stall;
    request.allow_loopback_http = plan_.timing.allow_loopback_http;
    auto self = shared_from_this();
    http::ResponseHandlers handlers;
    handlers.on_head = [self](const http::ResponseHead& head) { return self->on_head(head); };
    handlers.on_body = [self](std::string_view chunk) { return self->on_body(chunk); };
    handlers.on_done = [self](std::optional<http::TransferError> error) { self->on_done(std::move(error)); };
    handlers.flow = flow_;
    client_.start(std::move(request), std::move(handlers), quit_);
  }

  bool stop_with(AttemptOutcome outcome) {
    outcome_ = std::move(outcome);
    return false;
  }

  std::string returned_text(std::uint16_t status) const {
    return plan_.source.url + " returned " + status_text(status);
  }

  // HTTP client's thread: decides on the status, then opens the file.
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
          digest_ = digest::Sha256();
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
    // The model's own size bounds the body, whatever the server announces
    // (no length, a huge one, a range whose total lies before its start):
    // a bad server must not fill the disk.
    limit_ = plan_.expected_size > 0 ? plan_.expected_size : total_;
    Result<int> fd = open_partial(plan_.partial, received_ == 0);
    if (!fd) return stop_with({Kind::kFatal, "Unable to open partial file: " + fd.error()});
    PartialWriterCallbacks callbacks;
    // Holds the attempt until the writer is gone, which on_done's close()
    // always brings about.
    callbacks.on_written = [self = shared_from_this()](std::uint64_t bytes) {
      const AttemptPlan& plan = self->plan_;
      if (plan.progress) plan.progress(bytes, std::max(self->total_, bytes), plan.source.kind);
    };
    callbacks.on_full = [flow = flow_] { flow->pause(); };
    callbacks.on_room = [flow = flow_] { flow->resume(); };
    writer_ = PartialWriter::start(runtime_, *fd, std::move(digest_), received_, plan_.writing, std::move(callbacks));
    if (cancelled()) return stop_with({Kind::kCancelled, {}});
    return true;
  }

  // HTTP client's thread: hands the chunk to the writer and moves on.
  bool on_body(std::string_view chunk) {
    const std::uint64_t room = limit_ > received_ ? limit_ - received_ : 0;
    const bool past_limit = limit_ > 0 && chunk.size() > room;
    if (past_limit) chunk = chunk.substr(0, static_cast<std::size_t>(room));
    if (!chunk.empty() && !writer_->push(chunk)) return false;  // the writer's failure decides
    received_ += chunk.size();
    // The rest of the body is not wanted: what we hold is checked as the
    // whole file.
    if (past_limit) {
      body_cut_ = true;
      return false;
    }
    if (cancelled()) return stop_with({Kind::kCancelled, {}});
    return true;
  }

  // HTTP client's thread. Waits for the writer (the file must be complete
  // and closed before the next attempt reads it back) on the blocking pool.
  void on_done(std::optional<http::TransferError> error) {
    if (verify_held_file_) {
      return on_blocking_pool("Unable to finalize model file: background task failed",
                              [](Attempt& self) { self.install_held_file(); });
    }
    if (!writer_) {
      if (outcome_) return finish(std::move(*outcome_));
      return finish(error ? transfer_outcome(*error) : AttemptOutcome{Kind::kRetry, "Connection error: no response"});
    }
    auto writer = std::move(writer_);
    writer->close([self = shared_from_this(), error = std::move(error)](PartialWriterResult written) {
      self->after_writing(error, std::move(written));
    });
  }

  AttemptOutcome transfer_outcome(const http::TransferError& error) const {
    using http::TransferFailure;
    if (error.failure == TransferFailure::kCancelled) return {Kind::kCancelled, {}};
    if (!error.connected) return {Kind::kRetry, "Connection failed: " + error.message};
    if (error.failure == TransferFailure::kTimeout) {
      return {Kind::kRetry, error.head_received ? "Download stalled (no data received)."
                                                : "Timed out waiting for server response."};
    }
    return {Kind::kRetry, (error.head_received ? "Connection error: " : "Connection failed: ") + error.message};
  }

  // Blocking pool: everything received is written, flushed and closed.
  void after_writing(const std::optional<http::TransferError>& error, PartialWriterResult written) {
    // At quit the runtime may drop the writer's work: that is no disk fault.
    if (quit_.is_cancelled()) return finish({Kind::kCancelled, {}});
    if (written.write_failed) return finish({Kind::kFatal, *written.failure});
    if (outcome_) return finish(std::move(*outcome_));
    if (error && !body_cut_) return finish(transfer_outcome(*error));
    if (written.failure) return finish({Kind::kFatal, *written.failure});
    if (cancelled()) return finish({Kind::kCancelled, {}});
    if (!quorvel::same_digest(written.digest_hex, plan_.expected_sha256)) {
      remove_quietly(plan_.partial);
      remove_quietly(plan_.destination);
      return finish({Kind::kRetry,
                     "Checksum mismatch (expected " + plan_.expected_sha256 + ", got " + written.digest_hex + ")."});
    }
    install();
  }

  // Blocking pool: the server says there is nothing after the bytes we hold.
  void install_held_file() {
    const int fd = ::open(plan_.partial.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    if (!quorvel::same_digest(digest_.finish_hex(), plan_.expected_sha256)) {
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

  void finish(AttemptOutcome outcome) {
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
  const std::shared_ptr<http::BodyFlow> flow_ = std::make_shared<http::BodyFlow>();

  // Until the head: the prefix's digest, then handed to the writer.
  digest::Sha256 digest_;
  std::uint64_t received_ = 0;  // bytes of the file, counting those still queued
  std::uint64_t total_ = 0;     // as the server states it; 0: not stated
  std::uint64_t limit_ = 0;     // the body stops here; 0: no bound known
  std::shared_ptr<PartialWriter> writer_;  // from a 200 or 206 head on
  std::optional<AttemptOutcome> outcome_;  // decided by a handler that stopped the transfer
  bool verify_held_file_ = false;
  bool body_cut_ = false;  // stopped at the model's size
};

}  // namespace

const char* source_kind_text(SourceKind kind) { return kind == SourceKind::kMirror ? "mirror" : "upstream"; }

void attempt_download(http::HttpClient& client, AsyncRuntime& runtime, AttemptPlan plan, CancellationToken quit,
                      std::function<void(AttemptOutcome)> done) {
  std::make_shared<Attempt>(client, runtime, std::move(plan), std::move(quit), std::move(done))->start();
}

}  // namespace sevanto::model_download
