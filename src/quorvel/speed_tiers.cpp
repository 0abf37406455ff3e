/*
 * Builds tier assignments from a measured unit, from nothing, or from the older stored form. With
 * a unit, build_runnable_tiers_with_rtfs picks the position's model, scales the unit by ratio_of
 * and compares the product with tier_budget. Without one, default_tiers and the gaps in a legacy
 * record share the same unmeasured placeholder. The position serves as an index into the model and
 * budget tables.
 */
#include "quorvel/speed_tiers.h"

#include <sys/stat.h>

#include <array>
#include <utility>

#include "quorvel/model_files.h"

namespace sevanto::quorvel {
namespace {

// The tables hold fast, medium and slow in that order, so TierPosition's enumerators must stay in
// step with them and within 0 to 2.
std::size_t index_of(TierPosition position) { return static_cast<std::size_t>(position); }

// The values are matched by position: swapping two of TierAssignment's bools would still compile
// but change what is stored.
TierAssignment unmeasured(std::string_view model_id) { return {std::string(model_id), 0.0f, true, false, false}; }

// The older form has no budget verdict, so the final true is filled in without looking at the
// factor: a stored factor of 9 counts as within budget too.
TierAssignment migrated(const std::optional<LegacyTierAssignment>& tier, std::string_view stand_in) {
  if (!tier) return unmeasured(stand_in);
  return {tier->model_id, tier->realtime_factor, tier->predicted, tier->downloaded, true};
}

}  // namespace

float ratio_of(std::string_view model_id) {
  static constexpr std::pair<std::string_view, float> kRatios[] = {{"tiny", 0.2f},
                                                                   {"base", 0.4f},
                                                                   {"small", 0.7f},
                                                                   {"medium-q5_0", 1.1f},
                                                                   {"large-v3-turbo-q5_0", 1.5f},
                                                                   {"large-v3-turbo", 2.0f},
                                                                   {"large-v3", 2.5f}};
  for (const auto& [id, ratio] : kRatios) {
    // Whole ids are compared, so "large-v3" does not catch "large-v3-turbo" and the table's order
    // does not matter.
    if (id == model_id) return ratio;
  }
  return 1.0f;
}

std::string_view tier_model(PerformanceClass performance, TierPosition position) {
  using Models = std::array<std::string_view, 3>;
  static constexpr Models kGpuHigh = {"small", "large-v3-turbo-q5_0", "large-v3"};
  static constexpr Models kCpuStrong = {"base", "small", "large-v3-turbo-q5_0"};
  static constexpr Models kCpuWeak = {"tiny", "base", "small"};
  switch (performance) {
    case PerformanceClass::kGpuHigh:
      return kGpuHigh[index_of(position)];
    case PerformanceClass::kCpuStrong:
      return kCpuStrong[index_of(position)];
    case PerformanceClass::kCpuWeak:
      // Leaving the switch here gives the function a return on every path, and a value outside the
      // enumerators gets the weakest class's models.
      break;
  }
  return kCpuWeak[index_of(position)];
}

float tier_budget(TierPosition position) {
  static constexpr std::array<float, 3> kBudgets = {1.0f, 2.0f, 4.0f};
  return kBudgets[index_of(position)];
}

TierAssignment build_runnable_tiers_with_rtfs(TierPosition position, std::string_view medium_model_id,
                                              PerformanceClass performance, float unit,
                                              const std::optional<std::filesystem::path>& models_dir) {
  TierAssignment tier;
  tier.model_id = std::string(position == TierPosition::kMedium ? medium_model_id : tier_model(performance, position));
  // The unit is the factor of a model whose ratio is 1.0. With unit 1.5 on kCpuStrong, fast is
  // base at 0.4 x 1.5 = 0.6 (budget 1) and slow is large-v3-turbo-q5_0 at 1.5 x 1.5 = 2.25 (budget
  // 4).
  tier.realtime_factor = ratio_of(tier.model_id) * unit;
  tier.predicted = position != TierPosition::kMedium;
  struct stat metadata {};
  // has_value is tested first because the folder is dereferenced right after; a failed stat,
  // whatever its cause, reads as not downloaded.
  tier.downloaded =
      models_dir.has_value() && ::stat((*models_dir / model_file_name(tier.model_id)).c_str(), &metadata) == 0;
  // A factor equal to the budget still fits.
  tier.within_budget = tier.realtime_factor <= tier_budget(position);
  return tier;
}

RunnableTiers default_tiers(PerformanceClass performance, std::string fingerprint) {
  return {unmeasured(tier_model(performance, TierPosition::kFast)),
          unmeasured(tier_model(performance, TierPosition::kMedium)),
          unmeasured(tier_model(performance, TierPosition::kSlow)), std::move(fingerprint), ""};
}

RunnableTiers migrate_legacy_tiers(const LegacyRunnableTiers& legacy) {
  return {migrated(legacy.fast, "base"), migrated(legacy.medium, "small"), migrated(legacy.slow, "large-v3"),
          legacy.fingerprint, legacy.benchmarked_at};
}

}  // namespace sevanto::quorvel
