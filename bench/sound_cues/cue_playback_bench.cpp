// How soon a cue is heard and how much of it is heard, through the real
// sound server: every cue of every theme is played in turn and recorded from
// the default sink's monitor.
//
//   scripts/lib/with-test-services build/test/bench/sound_cues/sevanto_cue_playback_bench
//     [--rounds N] [--busy N] [--pause MS/EVERY_MS]
//
// --busy N   runs N busy loops at nice -5 beside the player (pin the whole
//            run to a few cores with taskset to starve it without starving
//            the machine);
// --pause    stops this process for MS milliseconds every EVERY_MS, as a
//            starved machine does; start delays are then not measured.
//
// Start delay: from the request to the first loud sample reaching this
// process from the monitor (parec's 20 ms of latency included). Missing: the
// cue's loud length less the loud length heard; the test server's 44.1 kHz
// sink alone makes that 10-20 ms per cue, so only more than 30 ms counts as
// a cut.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "sounds/monitor_recorder.h"
#include "sounds/sounds.h"
#include "sounds/wav_decoder.h"

namespace {

using namespace sevanto::sounds;
using sevanto::sounds::testing::kMonitorRate;
using sevanto::sounds::testing::loud_ms;
using sevanto::sounds::testing::loud_spans;
using sevanto::sounds::testing::MonitorRecorder;
using sevanto::sounds::testing::Span;
using Clock = std::chrono::steady_clock;

struct Options {
  int rounds = 1;
  int busy = 0;
  int pause_ms = 0, every_ms = 0;
};

std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

void sleep_ms(int ms) {
  timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

std::vector<pid_t> start_busy_loops(int count) {
  std::vector<pid_t> pids;
  for (int i = 0; i < count; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      setpriority(PRIO_PROCESS, 0, -5);  // fails quietly without the right
      volatile unsigned long n = 0;
      for (;;) n = n + 1;
    }
    if (pid > 0) pids.push_back(pid);
  }
  return pids;
}

volatile sig_atomic_t g_stop_pausing = 0;

// A child that stops its parent for pause_ms every every_ms until SIGTERM;
// each stop is always followed by its continue.
pid_t start_pauser(int pause_ms, int every_ms) {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  signal(SIGTERM, [](int) { g_stop_pausing = 1; });
  while (!g_stop_pausing) {
    kill(parent, SIGSTOP);
    sleep_ms(pause_ms);
    kill(parent, SIGCONT);
    if (g_stop_pausing) break;
    sleep_ms(every_ms - pause_ms);
  }
  _exit(0);
}

void stop_children(const std::vector<pid_t>& pids, int signal_number) {
  for (pid_t pid : pids) kill(pid, signal_number);
  for (pid_t pid : pids) waitpid(pid, nullptr, 0);
}

struct Played {
  Clock::time_point asked;
  double expected_ms = 0;
  int window_ms = 0;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

int run(const Options& options) {
  MonitorRecorder monitor;
  if (!monitor.wait_until_running()) {
    std::fprintf(stderr, "parec delivered nothing (run under scripts/lib/with-test-services)\n");
    return 1;
  }
  const std::string load_before = load_average();
  std::vector<pid_t> busy = start_busy_loops(options.busy);
  const pid_t pauser = options.pause_ms > 0 ? start_pauser(options.pause_ms, options.every_ms) : -1;

  CuePlayer player;
  std::vector<Played> played;
  int failed = 0;
  for (int round = 0; round < options.rounds; ++round) {
    for (SoundVariant variant : kAllVariants) {
      for (SoundCue cue : kAllCues) {
        sevanto::Result<DecodedSound> sound = decode_wav(embedded_cue(variant, cue));
        if (!sound) return 1;
        std::vector<float> mono;
        for (const StereoFrame& f : sound->frames) mono.push_back((f.left + f.right) * 0.5f);
        const int length_ms = static_cast<int>(sound->frames.size() * 1000 / kMonitorRate);
        Played p{Clock::now(), loud_ms(mono, loud_spans(mono).at(0)), length_ms + 120 + 300};
        if (!player.play(cue, std::string(variant_id(variant))).ok()) ++failed;
        played.push_back(p);
        sleep_ms(p.window_ms);
      }
    }
  }
  if (pauser > 0) stop_children({pauser}, SIGTERM);
  stop_children(busy, SIGKILL);
  const std::string load_after = load_average();
  sleep_ms(300);
  const std::vector<float> recorded = monitor.stop();

  // Each cue owns the loud stretches that reached us within its window.
  const std::vector<Span> spans = loud_spans(recorded);
  std::vector<double> delays, missing;
  int cut = 0;
  for (const Played& p : played) {
    const Clock::time_point end = p.asked + std::chrono::milliseconds(p.window_ms);
    double heard = 0;
    std::optional<Clock::time_point> first;
    for (const Span& span : spans) {
      const Clock::time_point at = monitor.arrival_of(span.from);
      if (at < p.asked || at >= end) continue;
      if (!first) first = at;
      heard += loud_ms(recorded, span);
    }
    if (first) delays.push_back(std::chrono::duration<double, std::milli>(*first - p.asked).count());
    missing.push_back(std::max(0.0, p.expected_ms - heard));
    if (p.expected_ms - heard > 30) ++cut;
  }
  double total_missing = 0;
  for (double m : missing) total_missing += m;

  std::printf("load %s -> %s | cues %zu, busy loops %d", load_before.c_str(), load_after.c_str(), played.size(),
              options.busy);
  if (options.pause_ms > 0) std::printf(", paused %d ms every %d ms", options.pause_ms, options.every_ms);
  std::printf(" | not started %d\n", failed);
  if (options.pause_ms == 0) {
    std::printf("  start delay: median %.1f ms, p90 %.1f ms, max %.1f ms (%zu heard)\n", percentile(delays, 0.5),
                percentile(delays, 0.9), percentile(delays, 1.0), delays.size());
  }
  std::printf("  missing: %d cues cut by more than 30 ms; %.0f ms in all, most from one cue %.0f ms\n", cut,
              total_missing, percentile(missing, 1.0));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--rounds") {
      options.rounds = std::max(1, std::atoi(value));
    } else if (flag == "--busy") {
      options.busy = std::max(0, std::atoi(value));
    } else if (flag == "--pause" && std::sscanf(value, "%d/%d", &options.pause_ms, &options.every_ms) == 2 &&
               options.pause_ms > 0 && options.every_ms > options.pause_ms) {
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--busy N] [--pause MS/EVERY_MS]\n", argv[0]);
      return 2;
    }
  }
  return run(options);
}
