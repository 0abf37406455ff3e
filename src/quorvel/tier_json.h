// The speed tiers as JSON, the same for "benchmark.json" and for the
// commands: written with the keys in order and factors in their shortest
// 32-bit form; read from an object (every key required, others ignored) or
// from an array of the values in key order. Thread-safe; pure.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "quorvel/speed_tiers.h"

namespace sevanto::quorvel {

// {fast, medium, slow, fingerprint, benchmarkedAt}, each tier {modelId,
// realtimeFactor, predicted, downloaded, withinBudget}.
nlohmann::ordered_json to_json(const RunnableTiers& tiers);

// to_json pretty-printed with two spaces per level, no final line break:
// the content of "benchmark.json".
std::string format_runnable_tiers(const RunnableTiers& tiers);

// The tiers, or why the value is not such a record ("missing field
// `withinBudget`", "invalid type for `predicted`: expected a boolean",
// "invalid length 3, expected speed tiers with 5 values"). An array holds
// exactly 5 values (4 for a tier of the older form).
Result<RunnableTiers> runnable_tiers_from_json(const nlohmann::ordered_json& value);

// The older form: "fast", "medium" and "slow" may be absent or null; a
// tier has no "withinBudget".
Result<LegacyRunnableTiers> legacy_tiers_from_json(const nlohmann::ordered_json& value);

}  // namespace sevanto::quorvel
