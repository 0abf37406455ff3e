/*
 * Walks the sources one attempt at a time: next_attempt() starts an attempt, and its outcome comes
 * back to on_outcome(), which ends the walk, moves on through next_source() or sets a timer for
 * another try. One attempt or one timer wait is pending at a time, so the position and the last
 * error are kept without a lock. The pending callback holds the shared pointer that keeps the
 * object alive between steps.
 */
#include "model_download/download_ladder.h"

#include <asio/steady_timer.hpp>
#include <memory>

#include "config/app_config.h"
#include "core/async_runtime.h"

namespace sevanto::model_download {
namespace {

using Kind = AttemptOutcome::Kind;

class Ladder : public std::enable_shared_from_this<Ladder> {
 public:
  Ladder(http::HttpClient& client, AsyncRuntime& runtime, LadderPlan plan, CancellationToken quit,
         std::function<void(Result<DownloadOutcome>)> done)
      : client_(client),
        runtime_(runtime),
        plan_(std::move(plan)),
        quit_(std::move(quit)),
        done_(std::move(done)),
        timer_(runtime.executor()) {}

  void next_attempt() {
    // Reached at once when the source list is empty; the text is then the initial last_error_.
    if (source_ >= plan_.sources.size()) {
      return done_(fail(ErrorKind::kNetwork, download_failure_text(last_error_)));
    }
    // A copy, because the attempt consumes its plan and later ones need the shared part again; the
    // copies share one cancel flag.
    AttemptPlan attempt = plan_.attempt;
    attempt.source = plan_.sources[source_];
    attempt_download(client_, runtime_, std::move(attempt), quit_,
                     [self = shared_from_this()](AttemptOutcome outcome) { self->on_outcome(std::move(outcome)); });
  }

 private:
  void on_outcome(AttemptOutcome outcome) {
    switch (outcome.kind) {
      case Kind::kCompleted:
        return done_(DownloadOutcome::kCompleted);
      case Kind::kCancelled:
        return done_(DownloadOutcome::kCancelled);
      case Kind::kFatal:
        return done_(fail(ErrorKind::kDisk, download_failure_text(outcome.text)));
      case Kind::kSourceUnavailable:
        last_error_ = std::move(outcome.text);
        return next_source();
      case Kind::kRetry:
        last_error_ = std::move(outcome.text);
        // With 3 attempts per source, failures 1 and 2 wait for the timer; failure 3 moves on
        // without a pause.
        if (++attempts_ >= plan_.attempts_per_source) return next_source();
        timer_.expires_after(plan_.retry_delay);
        // A cancel request does not cut the pause short: the next attempt sees the flag as it
        // starts and ends as kCancelled.
        timer_.async_wait([self = shared_from_this()](const std::error_code&) { self->next_attempt(); });
        return;
    }
  }

  void next_source() {
    ++source_;
    attempts_ = 0;
    next_attempt();
  }

  http::HttpClient& client_;
  AsyncRuntime& runtime_;
  LadderPlan plan_;
  CancellationToken quit_;
  std::function<void(Result<DownloadOutcome>)> done_;
  asio::steady_timer timer_;
  std::size_t source_ = 0;
  int attempts_ = 0;
  std::string last_error_ = "No download source configured.";
};

}  // namespace

std::string download_failure_text(std::string_view detail) {
  return "The model download could not be completed. Check your internet connection and try again \u2014 the "
         "download resumes where it left off. If this keeps happening, email " +
         std::string(config::native().support_email) + ".\nDetails: " + std::string(detail);
}

void download_with_ladder(http::HttpClient& client, AsyncRuntime& runtime, LadderPlan plan, CancellationToken quit,
                          std::function<void(Result<DownloadOutcome>)> done) {
  std::make_shared<Ladder>(client, runtime, std::move(plan), std::move(quit), std::move(done))->next_attempt();
}

}  // namespace sevanto::model_download
