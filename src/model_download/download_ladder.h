// The two sources of a model file tried in order, each up to three times with
// a pause between attempts, until one attempt completes, is cancelled or
// fails for a reason another attempt would not cure. Asynchronous: the pause
// is a timer on the runtime, not a sleeping thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "model_download/download_attempt.h"

namespace sevanto::model_download {

enum class DownloadOutcome { kCompleted, kCancelled };

struct LadderPlan {
  std::vector<DownloadSource> sources;  // in order
  // What every attempt shares; its `source` is left out, each attempt
  // taking its own from `sources`.
  AttemptPlan attempt;
  // Between two attempts on one source (none between sources or after a
  // source's last attempt). Longer: gentler on a struggling server.
  std::chrono::milliseconds retry_delay{2000};
  int attempts_per_source = 3;
};

// "The model download could not be completed. ... email {support}." and
// "Details: {detail}" on a second line.
std::string download_failure_text(std::string_view detail);

// Calls `done` once with the outcome, or with the failure text (kind
// kNetwork, or kDisk for a local failure). Everything referenced must
// outlive that call.
void download_with_ladder(http::HttpClient& client, AsyncRuntime& runtime, LadderPlan plan, CancellationToken quit,
                          std::function<void(Result<DownloadOutcome>)> done);

}  // namespace sevanto::model_download
