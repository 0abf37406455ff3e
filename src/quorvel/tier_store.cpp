/*
 * Reads, replaces and removes the one JSON file that holds this machine's speed tiers; nothing is
 * kept in memory here between calls. Reading accepts the file only when its fingerprint equals
 * that of the present hardware and otherwise answers defaults. finalize_calibration and
 * write_runnable_tiers both save through store, so the same range check comes before either write.
 */
#include "quorvel/tier_store.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "paths/small_files.h"
#include "quorvel/cache_dir.h"
#include "quorvel/engine_roots.h"
#include "quorvel/engine_time.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/strict_json.h"
#include "quorvel/tier_json.h"

namespace sevanto::quorvel {
namespace {

// A factor beyond the float range would be written as null, and the file
// would then read as no calibration at all: such tiers are refused and the
// stored ones kept.
bool factors_are_finite(const RunnableTiers& tiers) {
  // Scaling alone can overflow: a unit of 2e38 times a ratio of 2 is 4e38, above the float limit
  // of about 3.4e38, and becomes infinite.
  return std::isfinite(tiers.fast.realtime_factor) && std::isfinite(tiers.medium.realtime_factor) &&
         std::isfinite(tiers.slow.realtime_factor);
}

Result<void> store(const RunnableTiers& tiers) {
  // Checked before the path is asked for, as that call may create the cache folder.
  if (!factors_are_finite(tiers)) return fail(ErrorKind::kInvalidArgument, std::string(kFactorOutOfRangeText));
  Result<std::filesystem::path> path = benchmark_cache_path();
  if (!path) return path.failure();
  return paths::write_file_atomically(*path, format_runnable_tiers(tiers));
}

}  // namespace

Result<std::filesystem::path> benchmark_cache_path() {
  return cache_file(kBenchmarkFileName);
}

Result<RunnableTiers> runnable_tiers(HardwareProbes& hardware) {
  Result<std::filesystem::path> path = benchmark_cache_path();
  if (!path) return path.failure();
  const std::string fingerprint = hardware.current_fingerprint();
  // A file that is absent, unreadable or not strict JSON is no error: each failed step falls
  // through to the defaults at the end.
  if (Result<std::string> content = paths::read_whole_file(*path)) {
    if (std::optional<nlohmann::ordered_json> parsed = parse_strict_json(*content)) {
      if (Result<RunnableTiers> tiers = runnable_tiers_from_json(*parsed)) {
        // On a mismatch the older form is not tried, since the else belongs to the parse and not
        // to this comparison.
        if (tiers->fingerprint == fingerprint) return tiers;
      } else if (Result<LegacyRunnableTiers> legacy = legacy_tiers_from_json(*parsed);
                 legacy && legacy->fingerprint == fingerprint) {
        return migrate_legacy_tiers(*legacy);
      }
    }
  }
  return default_tiers(hardware.current_performance_class(), fingerprint);
}

Result<RunnableTiers> finalize_calibration(QuorvelApp& app, std::string_view medium_model_id,
                                           float measured_medium_rtf) {
  if (app.catalogue.model_spec(medium_model_id) == nullptr) return unsupported_model(medium_model_id);
  const PerformanceClass performance = app.hardware.current_performance_class();
  RunnableTiers tiers;
  tiers.fingerprint = app.hardware.current_fingerprint();
  tiers.benchmarked_at = chrono_like_now_iso();
  std::optional<std::filesystem::path> models_dir;
  if (Result<std::filesystem::path> folder = quorvel_models_dir()) models_dir = *folder;
  // Dividing by the medium model's ratio gives the factor at ratio 1: 0.6 measured at ratio 2
  // gives 0.3, and a model of ratio 3 would then get 0.9.
  const float unit = measured_medium_rtf / ratio_of(medium_model_id);
  tiers.fast = build_runnable_tiers_with_rtfs(TierPosition::kFast, medium_model_id, performance, unit, models_dir);
  tiers.medium = build_runnable_tiers_with_rtfs(TierPosition::kMedium, medium_model_id, performance, unit, models_dir);
  tiers.slow = build_runnable_tiers_with_rtfs(TierPosition::kSlow, medium_model_id, performance, unit, models_dir);
  if (Result<void> stored = store(tiers); !stored) return stored.failure();
  return tiers;
}

// The fingerprint is taken as given; if it is not this machine's, the next runnable_tiers ignores
// the file.
Result<void> write_runnable_tiers(const RunnableTiers& tiers) { return store(tiers); }

// Measures nothing itself: a new measurement has to come in through finalize_calibration.
Result<void> rerun_benchmark() {
  Result<std::filesystem::path> path = benchmark_cache_path();
  if (!path) return path.failure();
  if (::unlink(path->c_str()) != 0 && errno != ENOENT) {
    return errno_error("Unable to remove " + std::string(kBenchmarkFileName), errno);
  }
  return {};
}

}  // namespace sevanto::quorvel
