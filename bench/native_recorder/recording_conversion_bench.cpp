// Turning a minute of 48 kHz stereo float capture into the stop command's
// answer: mono mix, 16 kHz resampling, peak normalising, WAV encoding and
// base64. Goal: under 10 ms for the whole path. The mono mix happens buffer
// by buffer during capture; what is left when the recording stops (the
// finishing) has a goal of its own: under 3 ms, against the steps run one
// after another over fresh buffers as the reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "native_recorder/capture_levels.h"
#include "native_recorder/finish_recording.h"
#include "native_recorder/recording_encoding.h"

namespace sevanto::native_recorder {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 60 * kRate;

// A minute of speech-like stereo: a gliding tone under a slow envelope.
std::vector<float> minute_of_stereo() {
  std::vector<float> out(2 * kFrames);
  for (std::size_t i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = 0.3 + 0.25 * std::sin(2 * std::numbers::pi * 3.0 * t);
    const auto v = static_cast<float>(envelope * std::sin(2 * std::numbers::pi * (180.0 + 40.0 * std::sin(t)) * t));
    out[2 * i] = v;
    out[2 * i + 1] = 0.8f * v;
  }
  return out;
}

void BM_MinuteOfStereoFloatToBase64Wav(benchmark::State& state) {
  const std::vector<float> interleaved = minute_of_stereo();
  for (auto _ : state) {
    CapturedRecording recording{.device_name = "Bench Mic",
                                .samples = downmix_to_mono(std::span<const float>(interleaved), 2),
                                .disconnected = false,
                                .started_at = 0,
                                .sample_rate = kRate};
    Result<NativeRecordingStopped> stopped = finish_captured(recording);
    benchmark::DoNotOptimize(stopped);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_MinuteOfStereoFloatToBase64Wav)->Unit(benchmark::kMillisecond);

std::vector<float> minute_of_mono() {
  const std::vector<float> interleaved = minute_of_stereo();
  return downmix_to_mono(std::span<const float>(interleaved), 2);
}

void BM_FinishMinuteOfCapture(benchmark::State& state) {
  const CapturedRecording recording{.device_name = "Bench Mic",
                                    .samples = minute_of_mono(),
                                    .disconnected = false,
                                    .started_at = 0,
                                    .sample_rate = kRate};
  for (auto _ : state) {
    Result<NativeRecordingStopped> stopped = finish_captured(recording);
    benchmark::DoNotOptimize(stopped);
  }
}
BENCHMARK(BM_FinishMinuteOfCapture)->Unit(benchmark::kMillisecond);

// The reference: the silence check and the steps one after another.
void BM_FinishMinuteStepByStep(benchmark::State& state) {
  const std::vector<float> mono = minute_of_mono();
  for (auto _ : state) {
    benchmark::DoNotOptimize(peak_of(mono));
    std::string text = encode_base64(encode_wav_pcm16(normalize_peak(resample_to_16k(mono, kRate))));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FinishMinuteStepByStep)->Unit(benchmark::kMillisecond);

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
