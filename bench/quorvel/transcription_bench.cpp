// The time transcribe_quorvel adds over running the same whisper-cli command
// directly on the same WAV: decoding the recording, writing and removing the
// scratch files, finding the program, the model and the backend profile, and
// cleaning the text up. Both run side by side, alternating, on the shipped
// five-second clip with an echo model of tiny's shape (the team's tool);
// the counters give the medians of 10, their difference, and the median
// difference within pairs.
// Goal: under 3 % or 30 ms, whichever is larger.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process/process_runner.h"
#include "support/base64.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/system_probe.h"
#include "quorvel/transcription.h"
#include "quorvel/whisper_arguments.h"

namespace sevanto::quorvel {
namespace {

using Clock = std::chrono::steady_clock;

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string base64(const std::string& bytes) { return sevanto::testing::encode_base64(bytes); }

double median_ms(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_TranscribeQuorvelOverDirectRun(benchmark::State& state) {
  char pattern[] = "/tmp/sevanto-bench-XXXXXX";
  const std::filesystem::path scratch = ::mkdtemp(pattern);
  const std::filesystem::path engine = scratch / "engine";
  const std::filesystem::path model = engine / "models/ggml-tiny.bin";
  std::filesystem::create_directories(model.parent_path());
  // A private home, so that no profile or cache of the user's counts.
  ::setenv("HOME", (scratch / "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (scratch / "home/.local/share").c_str(), 1);
  ::setenv("SEVANTO_QUORVEL_HOME", engine.c_str(), 1);
  ::setenv("SEVANTO_WHISPER_CLI", SEVANTO_BENCH_WHISPER_CLI, 1);
  ::unsetenv("SEVANTO_WHISPER_MODEL");

  const std::unique_ptr<process::ProcessRunner> processes = process::new_process_runner();
  process::ProcessRunner& runner = *processes;
  Result<process::ProcessOutcome> made =
      runner.run({SEVANTO_BENCH_PYTHON, SEVANTO_BENCH_ECHO_MODEL_TOOL, model.string(), "--dims", "tiny", "--text",
                  "hello from the echo model"},
                 {});
  if (!made || !made->succeeded()) {
    state.SkipWithError("no echo model: the tool " SEVANTO_BENCH_ECHO_MODEL_TOOL " is needed");
    return;
  }

  const std::unique_ptr<SystemProbe> system = new_system_probe(runner);
  HardwareProbes hardware(*system, {.cache_path = [] { return std::optional<std::filesystem::path>(); }});
  DownloadsInProgress downloads;
  QuorvelApp app{ModelCatalogue::standard(), hardware, downloads, runner, std::nullopt};
  TranscriptionRequest request{base64(read_bytes(SEVANTO_BENCH_CLIP)), "tiny", "en", {}, "fast"};

  // The command transcribe_quorvel runs, on a copy of the same WAV.
  const std::filesystem::path direct_wav = scratch / "direct.wav";
  std::filesystem::copy_file(SEVANTO_BENCH_CLIP, direct_wav);
  const std::vector<std::string> direct_argv =
      transcription_arguments({SEVANTO_BENCH_WHISPER_CLI, model, direct_wav, scratch / "direct", "en",
                               DecodingProfile::kFast, std::nullopt, true});

  // Warm up both (page cache, the fingerprint's probes).
  (void)runner.run(direct_argv, {});
  (void)transcribe_quorvel(app, request, {});

  std::vector<double> direct;
  std::vector<double> transcribed;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    Result<process::ProcessOutcome> ran = runner.run(direct_argv, {});
    direct.push_back(ms_since(start));
    start = Clock::now();
    Result<QuorvelTranscript> transcript = transcribe_quorvel(app, request, {});
    transcribed.push_back(ms_since(start));
    if (!ran || !ran->succeeded() || !transcript || transcript->text != "hello from the echo model") {
      state.SkipWithError("a run failed");
      break;
    }
  }
  std::filesystem::remove_all(scratch);
  if (direct.empty()) return;

  // Also the median of each pair's difference: the two runs of a pair meet
  // the same load on a shared machine.
  std::vector<double> paired;
  for (std::size_t i = 0; i < direct.size(); ++i) paired.push_back(transcribed[i] - direct[i]);
  const double direct_ms = median_ms(direct);
  const double transcribe_ms = median_ms(transcribed);
  const double added_ms = transcribe_ms - direct_ms;
  state.counters["direct_ms"] = direct_ms;
  state.counters["transcribe_ms"] = transcribe_ms;
  state.counters["added_ms"] = added_ms;
  state.counters["added_pct"] = 100.0 * added_ms / direct_ms;
  state.counters["paired_added_ms"] = median_ms(paired);
  state.counters["goal_ms"] = std::max(30.0, 0.03 * direct_ms);
}
BENCHMARK(BM_TranscribeQuorvelOverDirectRun)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sevanto::quorvel

BENCHMARK_MAIN();
