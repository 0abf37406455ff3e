// Calibration: how fast the speech program runs a model on this machine,
// measured on the five-second clip "benchmark-5s.wav" of the application's
// resources, as a real-time factor (seconds of processing per second of
// audio). A successful calibration rewrites the backend profile. Only the
// processor is measured, so the choice always falls on it.
//
// Thread-safe; blocks the calling thread for up to two attempts of
// app.limits.benchmark_attempt each (30 s in the application). Run it on a
// thread that may wait, never on a task thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"
#include "quorvel/backend.h"

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::quorvel {

struct QuorvelApp;
struct ResolvedRuntime;

inline constexpr std::string_view kBenchmarkClipName = "benchmark-5s.wav";

// (whole seconds + nanoseconds / 1e9) / 5, in float arithmetic: the clip
// counts as five seconds whatever its real length. 2.5 s gives 0.5.
float real_time_factor(std::chrono::nanoseconds elapsed);

struct BackendChoice {
  float realtime_factor = 0;
  QuorvelBackend backend = QuorvelBackend::kCpu;
  std::string message;  // why, for the user; factors with two decimals
};

// The graphics backend when its factor is at most 0.9 x the processor's (in
// float arithmetic; equal factors choose the processor); the one measured
// when only one was; none without either.
std::optional<BackendChoice> choose_backend_from_benchmarks(std::optional<float> cpu_rtf, std::optional<float> gpu_rtf,
                                                            QuorvelBackend gpu_backend);

struct BenchmarkAttempt {
  std::filesystem::path model;
  std::filesystem::path clip;
  std::filesystem::path output_base;  // the program writes output_base + ".txt"
  std::chrono::milliseconds limit{std::chrono::seconds(30)};
};

// One run of `program` through `runner` on the clip with its default
// decoding, timed from just before the start. The output text file is
// removed afterwards, whatever happened. Fails with the runner's text when
// the program cannot be started (kCancelled when `cancellation` stopped it),
// "Benchmark timed out after {limit} s" (kTimeout), or "whisper-cli exited
// {how it ended}: {its standard error}".
Result<float> run_benchmark_attempt(process::ProcessRunner& runner, const ResolvedRuntime& program,
                                    const BenchmarkAttempt& attempt, const CancellationToken& cancellation);

// Calibrates `model_id` (exactly as given): the processor program on
// "ggml-{id}.bin" in the first engine data root's models folder (not
// validated). A failed first attempt is retried once, silently. On success
// the backend profile says cpu with the measured factor (a write failure is
// ignored) and the factor is answered.
//
// Fails with "Unsupported Quorvel model: {id}", "whisper-cli CPU binary
// missing", "Unable to resolve Quorvel data directory.", "Model {id} is not
// installed", kMissingResourcesText, the work folder's error text, or the
// second attempt's failure; the profile is then left as it was. Cancelled
// attempts are not retried.
Result<float> benchmark_tier(QuorvelApp& app, std::string_view model_id, const CancellationToken& cancellation);

inline constexpr std::string_view kMissingResourcesText =
    "Unable to find Sevanto's resources: the folder share/sevanto beside the executable is missing.";

}  // namespace sevanto::quorvel
