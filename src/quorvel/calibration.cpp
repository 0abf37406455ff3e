/*
 * Times the speech program on the benchmark clip and turns the elapsed time into a real-time
 * factor. benchmark_tier first settles the model, program, resource folder and work folder, then
 * passes one BenchmarkAttempt to run_benchmark_attempt, at most twice. A successful first try
 * takes its backend and message from choose_backend_from_benchmarks, a successful second one uses
 * a fixed message. Either way the factor goes into the backend profile, and the result of that
 * write is dropped.
 */
#include "quorvel/calibration.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>

#include "paths/text.h"
#include "process/process_runner.h"
#include "quorvel/backend_profile.h"
#include "quorvel/engine_roots.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/model_files.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/runtime_lookup.h"
#include "quorvel/whisper_arguments.h"
#include "quorvel/whisper_output.h"
#include "quorvel/work_files.h"

namespace sevanto::quorvel {
namespace {

std::string two_decimals(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// "30" for whole seconds, "0.5" otherwise.
std::string seconds_text(std::chrono::milliseconds limit) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(limit.count()) / 1000.0);
  return std::string(text, end);
}

}  // namespace

float real_time_factor(std::chrono::nanoseconds elapsed) {
  // The cast truncates to whole seconds and the rest is added as a fraction: 2.5 s becomes 2 +
  // 500000000 / 1e9 = 2.5, and 2.5 / 5 = 0.5.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
  const auto nanoseconds = elapsed - seconds;
  const float total = static_cast<float>(seconds.count()) + static_cast<float>(nanoseconds.count()) / 1e9f;
  return total / 5.0f;
}

std::optional<BackendChoice> choose_backend_from_benchmarks(std::optional<float> cpu_rtf, std::optional<float> gpu_rtf,
                                                            QuorvelBackend gpu_backend) {
  const std::string name(backend_message_name(gpu_backend));
  if (cpu_rtf && gpu_rtf) {
    // The graphics backend must win by a tenth: against a CPU factor of 1.0 the threshold is 0.9,
    // so 0.8 selects it while 0.95 stays on the CPU.
    const float threshold = 0.9f * *cpu_rtf;
    if (*gpu_rtf <= threshold) {
      return BackendChoice{*gpu_rtf, gpu_backend,
                           name + " GPU was faster in calibration (" + two_decimals(*gpu_rtf) + "x real time vs CPU " +
                               two_decimals(*cpu_rtf) + "x)."};
    }
    return BackendChoice{*cpu_rtf, QuorvelBackend::kCpu,
                         "CPU was selected because it was as fast or faster in calibration (" + two_decimals(*cpu_rtf) +
                             "x real time vs " + name + " " + two_decimals(*gpu_rtf) + "x)."};
  }
  if (cpu_rtf) {
    return BackendChoice{*cpu_rtf, QuorvelBackend::kCpu,
                         "CPU was selected because GPU acceleration was not available on this device."};
  }
  if (gpu_rtf)
    return BackendChoice{*gpu_rtf, gpu_backend, name + " GPU was selected; CPU calibration was unavailable."};
  return std::nullopt;
}

Result<float> run_benchmark_attempt(process::ProcessRunner& runner, const ResolvedRuntime& program,
                                    const BenchmarkAttempt& attempt, const CancellationToken& cancellation) {
  std::filesystem::path output_text = attempt.output_base;
  // Appends to the name instead of replacing an extension, so a dot inside the base name survives.
  output_text += ".txt";
  // A steady clock keeps adjustments of the system time out of the measurement.
  const auto started = std::chrono::steady_clock::now();
  Result<process::ProcessOutcome> ran = runner.run(
      benchmark_arguments(program.path, attempt.model, attempt.clip, attempt.output_base, program.no_gpu),
      {.time_limit = attempt.limit, .cancellation = cancellation});
  const auto elapsed = std::chrono::steady_clock::now() - started;
  // Runs after the time is taken, so the deletion is not measured, and before the first return, so
  // failed runs are cleaned up too.
  remove_quietly(output_text);
  if (!ran) {
    // Cancellation keeps its own kind because benchmark_tier relies on it to skip the retry.
    return ran.error_kind() == ErrorKind::kCancelled ? ran.failure() : fail(ErrorKind::kNotStarted, ran.error());
  }
  // Tested before the exit status, so a run stopped by the limit is reported as a timeout and not
  // as a failed exit.
  if (ran->timed_out) {
    return fail(ErrorKind::kTimeout, "Benchmark timed out after " + seconds_text(attempt.limit) + " s");
  }
  if (!ran->succeeded()) {
    return fail("whisper-cli exited " + exit_description(*ran) + ": " + lossy_utf8(ran->standard_error));
  }
  return real_time_factor(elapsed);
}

Result<float> benchmark_tier(QuorvelApp& app, std::string_view model_id, const CancellationToken& cancellation) {
  const std::string id(model_id);
  if (app.catalogue.model_spec(id) == nullptr) return unsupported_model(id);
  std::optional<ResolvedRuntime> program = resolve_runtime_for_backend(app.resource_folder, QuorvelBackend::kCpu);
  if (!program) return fail(ErrorKind::kNotStarted, "whisper-cli CPU binary missing");
  Result<std::filesystem::path> models = quorvel_models_dir();
  if (!models) return models.failure();
  const std::filesystem::path model = *models / model_file_name(id);
  struct stat metadata {};
  if (::stat(model.c_str(), &metadata) != 0) return fail(ErrorKind::kNotFound, "Model " + id + " is not installed");
  if (!app.resource_folder) return fail(ErrorKind::kNotFound, std::string(kMissingResourcesText));
  Result<std::filesystem::path> work = prepare_work_dir();
  if (!work) return work.failure();

  // Both tries share this output base; the first run has already removed its text file when the
  // second starts.
  const BenchmarkAttempt attempt{model, *app.resource_folder / kBenchmarkClipName,
                                 *work / ("benchmark-" + id + "-" + run_stamp()), app.limits.benchmark_attempt};
  Result<float> measured = run_benchmark_attempt(app.runner, *program, attempt, cancellation);
  if (measured) {
    // With a CPU factor present the choice is never empty, so it can be dereferenced unchecked.
    const std::optional<BackendChoice> choice =
        choose_backend_from_benchmarks(*measured, std::nullopt, QuorvelBackend::kCpu);
    (void)write_backend_cache(app.hardware, choice->backend, *measured, std::nullopt, choice->message);
    return choice->realtime_factor;
  }
  if (measured.error_kind() == ErrorKind::kCancelled) return measured;
  // Any failure but cancellation gets this second try, a timeout included, so the wait can reach
  // twice the limit.
  measured = run_benchmark_attempt(app.runner, *program, attempt, cancellation);
  if (!measured) return measured;
  (void)write_backend_cache(app.hardware, QuorvelBackend::kCpu, *measured, std::nullopt, "CPU calibration completed.");
  return measured;
}

}  // namespace sevanto::quorvel
