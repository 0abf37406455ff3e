// What the sound server's default sink plays, as heard on its monitor: parec
// records the monitor into mono samples, and the loud stretches in them are
// the cues heard. Shared by the cue tests and the cue benchmark, run under
// scripts/lib/with-test-services.
#pragma once

#include <fcntl.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../audio/pulse_fixture.h"

namespace sevanto::sounds::testing {

inline constexpr std::uint32_t kMonitorRate = 48000;
inline constexpr float kLoudThreshold = 0.01f;
// Quiet stretches inside one cue are shorter than this.
inline constexpr std::size_t kMergeGap = kMonitorRate * 150 / 1000;

struct Span {
  std::size_t from = 0, to = 0;  // samples, to exclusive
};

// Stretches louder than the threshold, joined across short quiet gaps.
inline std::vector<Span> loud_spans(const std::vector<float>& samples) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) <= kLoudThreshold) continue;
    if (!spans.empty() && i - spans.back().to <= kMergeGap) {
      spans.back().to = i + 1;
    } else {
      spans.push_back({i, i + 1});
    }
  }
  return spans;
}

// How long a span is loud, leaving out quiet stretches inside it.
inline double loud_ms(const std::vector<float>& samples, const Span& span) {
  std::size_t loud = 0;
  for (std::size_t i = span.from; i < span.to; ++i) {
    if (std::fabs(samples[i]) > kLoudThreshold) ++loud;
  }
  return static_cast<double>(loud) * 1000.0 / kMonitorRate;
}

// parec writing the default sink's monitor as stereo floats to a pipe that a
// thread drains into mono samples (the mean of left and right), noting when
// each read arrived.
class MonitorRecorder {
 public:
  using Clock = std::chrono::steady_clock;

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
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex_);
        for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof(float)); ++i) {
          frame.push_back(buffer[i]);
          if (frame.size() == 2) {
            samples_.push_back((frame[0] + frame[1]) * 0.5f);
            frame.clear();
          }
        }
        arrivals_.push_back({samples_.size(), now});
      }
      close(fd);
    });
  }
  ~MonitorRecorder() { stop(); }
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Waits until the monitor delivers audio (a fresh one can take a couple of
  // seconds); false when it delivered nothing in 10 s.
  bool wait_until_running() {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (size() < kMonitorRate / 10 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return size() >= kMonitorRate / 10;
  }

  std::size_t size() {
    std::lock_guard lock(mutex_);
    return samples_.size();
  }

  std::vector<float> stop() {
    audio::testing::stop_child(pid_);
    pid_ = -1;
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    return samples_;
  }

  // When `sample` reached this process: the arrival of the read that held
  // it. (The server renders ahead in blocks, so a sample's place in a read
  // says nothing about when it was rendered.)
  Clock::time_point arrival_of(std::size_t sample) {
    std::lock_guard lock(mutex_);
    for (const Arrival& a : arrivals_) {
      if (a.samples_after > sample) return a.at;
    }
    return Clock::time_point::max();
  }

 private:
  struct Arrival {
    std::size_t samples_after = 0;  // samples recorded once this read was in
    Clock::time_point at;
  };

  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<float> samples_;
  std::vector<Arrival> arrivals_;
};

}  // namespace sevanto::sounds::testing
