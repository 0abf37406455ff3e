// Turning a minute of 48 kHz stereo float capture into the stop command's
// answer: mono mix, 16 kHz resampling, peak normalising, WAV encoding and
// base64. Goal: under 10 ms for the whole path. The mono mix happens buffer
// by buffer during capture; what is left when the recording stops (the
// finishing) has a goal of its own: under 3 ms, against the steps run one
// after another over fresh buffers as the reference.
//
// Run with --benchmark_repetitions=10 for medians and spread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "native_recorder/capture_levels.h"
#include "native_recorder/finish_recording.h"
#include "native_recorder/recording_encoding.h"

namespace sevanto::native_recorder {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 60 * kRate;

// A minute of speech-like stereo at `rate`: a gliding tone under a slow envelope.
std::vector<float> minute_of_stereo(std::uint32_t rate = kRate) {
  const std::size_t frames = 60 * std::size_t{rate};
  std::vector<float> out(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double envelope = 0.3 + 0.25 * std::sin(2 * std::numbers::pi * 3.0 * t);
    const auto v = static_cast<float>(envelope * std::sin(2 * std::numbers::pi * (180.0 + 40.0 * std::sin(t)) * t));
    out[2 * i] = v;
    out[2 * i + 1] = 0.8f * v;
  }
  return out;
}

std::vector<float> minute_of_mono(std::uint32_t rate = kRate) {
  const std::vector<float> interleaved = minute_of_stereo(rate);
  return downmix_to_mono(std::span<const float>(interleaved), 2);
}

void BM_MinuteOfStereoFloatToBase64Wav(benchmark::State& state) {
  const std::vector<float> interleaved = minute_of_stereo();
  for (auto _ : state) {
    CapturedRecording recording{.device_name = "Bench Mic",
                                .samples = downmix_to_mono(std::span<const float>(interleaved), 2),
                                .disconnected = false,
                                .started_at = 0,
                                .sample_rate = kRate};
    Result<NativeRecordingStopped> stopped = finish_captured(std::move(recording));
    benchmark::DoNotOptimize(stopped);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
  state.SetLabel("goal: under 10 ms");
}
BENCHMARK(BM_MinuteOfStereoFloatToBase64Wav)->Unit(benchmark::kMillisecond);

double elapsed_ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Finishing a minute of mono capture at the device rate given as argument,
// timed against the reference (the silence check's peak, then the steps one
// after another over fresh buffers) in the same iteration, each on its own
// copy of the capture. Counters: the reference's time per iteration and the
// ratio finish / reference.
void BM_FinishMinuteOfCapture(benchmark::State& state) {
  const auto rate = static_cast<std::uint32_t>(state.range(0));
  const std::vector<float> mono = minute_of_mono(rate);
  double finish_total = 0.0;
  double reference_total = 0.0;
  for (auto _ : state) {
    CapturedRecording recording{
        .device_name = "Bench Mic", .samples = mono, .disconnected = false, .started_at = 0, .sample_rate = rate};
    auto start = std::chrono::steady_clock::now();
    Result<NativeRecordingStopped> stopped = finish_captured(std::move(recording));
    benchmark::DoNotOptimize(stopped);
    const double finish = elapsed_ms(start);

    const std::vector<float> samples = mono;
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(peak_of(samples));
    std::string text = encode_base64(encode_wav_pcm16(normalize_peak(resample_to_16k(samples, rate))));
    benchmark::DoNotOptimize(text);
    const double reference = elapsed_ms(start);

    state.SetIterationTime(finish / 1000.0);
    finish_total += finish;
    reference_total += reference;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["reference_ms"] = reference_total / n;
  state.counters["ratio"] = finish_total / reference_total;
  state.SetLabel("goal: under 3 ms");
}
BENCHMARK(BM_FinishMinuteOfCapture)
    ->ArgName("rate")
    ->Arg(48000)
    ->Arg(44100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The stages on their own, to see where the time goes.
void BM_Stages(benchmark::State& state) {
  const std::vector<float> interleaved = minute_of_stereo();
  const std::vector<float> mono = downmix_to_mono(std::span<const float>(interleaved), 2);
  const std::vector<float> at16k = normalize_peak(resample_to_16k(mono, kRate));
  const std::vector<std::uint8_t> wav = encode_wav_pcm16(at16k);
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: benchmark::DoNotOptimize(downmix_to_mono(std::span<const float>(interleaved), 2)); break;
      case 1: benchmark::DoNotOptimize(resample_to_16k(mono, kRate)); break;
      case 2: benchmark::DoNotOptimize(normalize_peak(at16k)); break;
      case 3: benchmark::DoNotOptimize(encode_wav_pcm16(at16k)); break;
      default: benchmark::DoNotOptimize(encode_base64(wav)); break;
    }
  }
}
BENCHMARK(BM_Stages)->ArgName("downmix|resample|normalize|wav|base64")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sevanto::native_recorder

BENCHMARK_MAIN();
