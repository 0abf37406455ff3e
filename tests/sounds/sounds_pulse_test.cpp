// Every cue of every theme played through PulseAudio into the null sink of
// scripts/lib/with-test-services, recorded from its monitor with parec.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "../audio/pulse_fixture.h"
#include "sounds/sounds.h"
#include "sounds/wav_decoder.h"

namespace sevanto::sounds {
namespace {

using namespace std::chrono_literals;
using audio::testing::pulse_available;
using audio::testing::SinkOfFormat;
using audio::testing::stop_child;

constexpr std::uint32_t kRate = 48000;
constexpr float kThreshold = 0.01f;
constexpr std::size_t kMergeGap = kRate * 150 / 1000;  // quieter stretches inside one cue are shorter

struct Span {
  std::size_t from = 0, to = 0;  // samples, to exclusive
  double ms() const { return static_cast<double>(to - from) * 1000.0 / kRate; }
};

// Stretches louder than the threshold, joined across short quiet gaps.
std::vector<Span> loud_spans(const std::vector<float>& samples) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) <= kThreshold) continue;
    if (!spans.empty() && i - spans.back().to <= kMergeGap) {
      spans.back().to = i + 1;
    } else {
      spans.push_back({i, i + 1});
    }
  }
  return spans;
}

// How long a span is loud, leaving out quiet stretches inside it.
double loud_ms(const std::vector<float>& samples, const Span& span) {
  std::size_t loud = 0;
  for (std::size_t i = span.from; i < span.to; ++i) if (std::fabs(samples[i]) > kThreshold) ++loud;
  return static_cast<double>(loud) * 1000.0 / kRate;
}

// parec writing the default sink's monitor as stereo floats to a pipe that a
// thread drains into mono samples (the mean of left and right).
class MonitorRecorder {
 public:
  MonitorRecorder() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> argv{"parec", "--raw", "--format=float32le", "--rate=48000", "--channels=2",
                                  "--latency-msec=20", "-d", "@DEFAULT_MONITOR@"};
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] {
      std::vector<float> frame;
      float buffer[1024];
      ssize_t n = 0;
      while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        std::lock_guard lock(mutex_);
        for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof(float)); ++i) {
          frame.push_back(buffer[i]);
          if (frame.size() == 2) {
            samples_.push_back((frame[0] + frame[1]) * 0.5f);
            frame.clear();
          }
        }
      }
      close(fd);
    });
  }
  ~MonitorRecorder() { stop(); }

  std::size_t size() {
    std::lock_guard lock(mutex_);
    return samples_.size();
  }
  std::vector<float> stop() {
    stop_child(pid_);
    pid_ = -1;
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    return samples_;
  }

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<float> samples_;
};

TEST(SoundsPulse, EveryCueOfEveryThemePlaysInFull) {
  if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  MonitorRecorder monitor;
  // A fresh monitor can take a couple of seconds to deliver its first audio.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (monitor.size() < kRate / 10 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  ASSERT_GE(monitor.size(), kRate / 10) << "parec delivered nothing";

  CuePlayer player;
  std::vector<double> expected_ms;
  for (SoundVariant variant : kAllVariants) {
    for (SoundCue cue : kAllCues) {
      Result<DecodedSound> sound = decode_wav(embedded_cue(variant, cue));
      ASSERT_TRUE(sound.ok());
      std::vector<float> mono;
      for (const StereoFrame& f : sound->frames) mono.push_back((f.left + f.right) * 0.5f);
      const std::vector<Span> spans = loud_spans(mono);
      ASSERT_EQ(spans.size(), 1u);
      expected_ms.push_back(loud_ms(mono, spans[0]));

      Result<void> played = player.play(cue, std::string(variant_id(variant)));
      ASSERT_TRUE(played.ok()) << variant_id(variant) << "/" << cue_name(cue) << ": " << played.error();
      std::this_thread::sleep_for(std::chrono::milliseconds(sound->frames.size() * 1000 / kRate + 120 + 300));
    }
  }
  std::this_thread::sleep_for(300ms);
  const std::vector<float> recorded = monitor.stop();

  const std::vector<Span> heard = loud_spans(recorded);
  ASSERT_EQ(heard.size(), expected_ms.size()) << "one burst of sound per cue";
  for (std::size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    // Counted by loud samples rather than from first to last: on a starved
    // machine the server can insert a moment of silence into a cue, which
    // lengthens it without losing any of it.
    EXPECT_NEAR(loud_ms(recorded, heard[i]), expected_ms[i], 30.0);
    double energy = 0;
    for (std::size_t s = heard[i].from; s < heard[i].to; ++s) energy += recorded[s] * recorded[s];
    EXPECT_GT(std::sqrt(energy / static_cast<double>(heard[i].to - heard[i].from)), 0.02);
  }
}

// libsoundio's 24-bit samples travel in 32-bit words; the cue player names
// them by those words.
TEST(SoundsPulse, RefusesA24BitOutputAsI32) {
  if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  SinkOfFormat device("s24-32le");
  ASSERT_TRUE(device.ready());
  CuePlayer player;
  Result<void> played = player.play(SoundCue::kStart, std::nullopt);
  ASSERT_FALSE(played.ok());
  EXPECT_EQ(played.error(), "Unsupported audio output sample format: I32.");
}

}  // namespace
}  // namespace sevanto::sounds
