// The three speed tiers of on-device transcription, fast, medium and slow,
// each bound to one model with its expected real-time factor (seconds of
// processing per second of audio). One measurement of the medium tier's
// model gives all three through a fixed table of relative model costs; with
// no measurement, the tiers are defaults chosen by the performance class.
// Also the older stored form without budgets and its conversion. Pure
// values and rules; thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "quorvel/hardware_profile.h"

namespace sevanto::quorvel {

enum class TierPosition { kFast, kMedium, kSlow };

struct TierAssignment {
  std::string model_id;        // a catalogue id
  float realtime_factor = 0;   // expected seconds of processing per second of audio
  bool predicted = true;       // false only for the measured tier
  bool downloaded = false;     // the model's file was present when the tiers were built
  bool within_budget = false;  // realtime_factor <= the position's budget
};

struct RunnableTiers {
  TierAssignment fast;
  TierAssignment medium;
  TierAssignment slow;
  std::string fingerprint;     // the hardware fingerprint they belong to
  std::string benchmarked_at;  // RFC 3339; empty when never calibrated
};

// The older stored form: no budgets, and each tier may be missing.
struct LegacyTierAssignment {
  std::string model_id;
  float realtime_factor = 0;
  bool predicted = true;
  bool downloaded = false;
};
struct LegacyRunnableTiers {
  std::optional<LegacyTierAssignment> fast;
  std::optional<LegacyTierAssignment> medium;
  std::optional<LegacyTierAssignment> slow;
  std::string fingerprint;
  std::string benchmarked_at;
};

// A model's cost relative to the others, by exact id: tiny 0.2, base 0.4,
// small 0.7, medium-q5_0 1.1, large-v3-turbo-q5_0 1.5, large-v3-turbo 2.0,
// large-v3 2.5, anything else 1.0.
float ratio_of(std::string_view model_id);

// The model of a position for a performance class (for medium, the class's
// default): gpuHigh small / large-v3-turbo-q5_0 / large-v3, cpuStrong base /
// small / large-v3-turbo-q5_0, cpuWeak tiny / base / small.
std::string_view tier_model(PerformanceClass performance, TierPosition position);

// The largest factor within a position's budget: fast 1, medium 2, slow 4.
float tier_budget(TierPosition position);

// One tier from a measurement: `medium_model_id` for the medium position,
// the class's model for the others; factor ratio_of(model) x `unit` (in
// float arithmetic); predicted except for medium; downloaded when an entry
// "ggml-{id}.bin" exists in `models_dir` (none: false).
TierAssignment build_runnable_tiers_with_rtfs(TierPosition position, std::string_view medium_model_id,
                                              PerformanceClass performance, float unit,
                                              const std::optional<std::filesystem::path>& models_dir);

// The tiers without a calibration: the class's models, factor 0,
// predicted, not downloaded, not within budget, benchmarkedAt "".
RunnableTiers default_tiers(PerformanceClass performance, std::string fingerprint);

// Present tiers keep their values and count as within budget; a missing
// one becomes base (fast), small (medium) or large-v3 (slow), whatever the
// class, with factor 0, predicted, not downloaded, not within budget.
RunnableTiers migrate_legacy_tiers(const LegacyRunnableTiers& legacy);

}  // namespace sevanto::quorvel
