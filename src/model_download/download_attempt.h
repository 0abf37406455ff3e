// One attempt at fetching a model file from one source: continue the partial
// file from where it ends (a Range request), append and hash the body as it
// arrives, give up on a silent server, stop at the model's size, and move the
// file into place when its SHA-256 matches. Asynchronous: nothing waits on a
// thread meanwhile (the HTTP client's callbacks carry the transfer and only
// queue the body; the re-hash, hashing and writing the body, and the flush
// run on the runtime's blocking pool).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/cancellation.h"
#include "model_download/download_registry.h"
#include "model_download/partial_writer.h"

namespace sevanto {
class AsyncRuntime;
}
namespace sevanto::http {
class HttpClient;
}

namespace sevanto::model_download {

enum class SourceKind { kMirror, kUpstream };
// "mirror" or "upstream".
const char* source_kind_text(SourceKind kind);

struct DownloadSource {
  std::string url;
  SourceKind kind = SourceKind::kMirror;
};

struct AttemptOutcome {
  enum class Kind {
    kCompleted,          // verified and renamed into place
    kSourceUnavailable,  // 403 or 404: try the next source at once
    kRetry,              // may pass: try this source again after the delay
    kFatal,              // local failure another attempt would not cure
    kCancelled,          // the cancel flag was seen (or the application quits)
  };
  Kind kind = Kind::kRetry;
  std::string text;  // the failure detail for kSourceUnavailable, kRetry, kFatal
};

// Called after every chunk written: (bytes the partial file holds, the
// whole size as far as known and never below the first, the source's kind).
using ProgressCallback = std::function<void(std::uint64_t received, std::uint64_t total, SourceKind kind)>;

// Time limits of every attempt. Changing them trades patience for how soon a
// dead server is given up.
struct TransferTiming {
  std::chrono::milliseconds connect{15000};  // connecting, TLS included
  // Longest silence: before the response head, and between two chunks.
  // Each wait has a fresh limit, so a slow but steady body never stalls out.
  std::chrono::milliseconds stall{30000};
  bool allow_loopback_http = false;  // plain http to loopback: tests only
};

struct AttemptPlan {
  DownloadSource source;
  std::string expected_sha256;  // 64 hexadecimal digits, either case
  // The published file's size when known (0: unknown). A partial file of this
  // size that a server answers with 416 is checked and installed, and no body
  // is written past it, whatever the server announces.
  std::uint64_t expected_size = 0;
  std::filesystem::path destination;
  std::filesystem::path partial;
  CancelFlag cancel_flag;
  ProgressCallback progress;
  TransferTiming timing;
  PartialWriterOptions writing;
};

// Runs one attempt and calls `done` exactly once, from a thread of the
// client or the runtime. `quit` (the application's cancellation) ends a
// transfer at once as kCancelled. Everything referenced must outlive the
// call to `done`.
void attempt_download(http::HttpClient& client, AsyncRuntime& runtime, AttemptPlan plan, CancellationToken quit,
                      std::function<void(AttemptOutcome)> done);

}  // namespace sevanto::model_download
