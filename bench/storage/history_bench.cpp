// Timings of the history operations on a file of 100 entries, the size the
// front end keeps it at. Each operation opens and closes its own connection,
// and every write commits with SQLite's default full sync, so the figures
// include both. The file lies under the system's temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "storage/age_cutoff.h"
#include "storage/history_database.h"

namespace sevanto::storage {
namespace {

using namespace std::chrono;

constexpr int kEntries = 100;

std::string created_at(int n) { return *created_at_text(sys_days{year{2025} / January / 1} + seconds{n}); }

LocalSession entry(int n) {
  LocalSession s;
  s.id = "session_" + std::to_string(n);
  s.title = "Message 10:15";
  s.mode = "message";
  s.language = "en";
  s.privacy_mode = "local-only";
  s.provider = "local-whisper";
  s.created_at = created_at(n);
  s.duration_seconds = 12;
  s.word_count = 48;
  s.raw_text = std::string(300, 'r');
  s.text = std::string(300, 't');
  return s;
}

// A history file holding kEntries entries, removed afterwards.
class HistoryFile {
 public:
  HistoryFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sevanto-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    file_ = folder_ / "Sevanto" / "local.sqlite3";
    if (!init_database(file_)) std::abort();
    for (int i = 0; i < kEntries; ++i) {
      if (!save_session(file_, entry(i))) std::abort();
    }
  }
  ~HistoryFile() { std::filesystem::remove_all(folder_); }
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

// A new entry on top of 100, as after a dictation; the extra entry is
// removed outside the timing.
void BM_SaveSession(benchmark::State& state) {
  HistoryFile history;
  const LocalSession fresh = entry(kEntries);
  for (auto _ : state) {
    if (!save_session(history.file(), fresh)) {
      state.SkipWithError("save failed");
      break;
    }
    state.PauseTiming();
    (void)delete_session(history.file(), fresh.id);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMillisecond);

void BM_ListSessions(benchmark::State& state) {
  HistoryFile history;
  for (auto _ : state) {
    Result<std::vector<LocalSession>> sessions = list_sessions(history.file());
    if (!sessions || sessions->size() != kEntries) {
      state.SkipWithError("list failed");
      break;
    }
    benchmark::DoNotOptimize(sessions);
  }
}
BENCHMARK(BM_ListSessions)->Unit(benchmark::kMillisecond);

// The prune after each save with the retention "30-days": 101 entries, the
// oldest removed by count, none by age.
void BM_PruneSessions(benchmark::State& state) {
  HistoryFile history;
  const LocalSession extra = entry(-1);
  const auto now = sys_days{year{2025} / January / 10} + hours{0};
  for (auto _ : state) {
    state.PauseTiming();
    (void)save_session(history.file(), extra);
    state.ResumeTiming();
    Result<PruneResult> pruned = prune_sessions(history.file(), 30, kEntries, now);
    if (!pruned || pruned->deleted != 1) {
      state.SkipWithError("prune failed");
      break;
    }
  }
}
BENCHMARK(BM_PruneSessions)->Unit(benchmark::kMillisecond);

// The same prune when there is nothing to remove: 100 entries kept.
void BM_PruneSessionsNothingToRemove(benchmark::State& state) {
  HistoryFile history;
  const auto now = sys_days{year{2025} / January / 10} + hours{0};
  for (auto _ : state) {
    Result<PruneResult> pruned = prune_sessions(history.file(), 30, kEntries, now);
    if (!pruned || pruned->deleted != 0) {
      state.SkipWithError("prune failed");
      break;
    }
  }
}
BENCHMARK(BM_PruneSessionsNothingToRemove)->Unit(benchmark::kMillisecond);

// A later start's database step: schema check, no compaction.
void BM_InitExistingDatabase(benchmark::State& state) {
  HistoryFile history;
  for (auto _ : state) {
    if (!init_database(history.file())) {
      state.SkipWithError("init failed");
      break;
    }
  }
}
BENCHMARK(BM_InitExistingDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sevanto::storage

BENCHMARK_MAIN();
