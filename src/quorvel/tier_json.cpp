/*
 * Turns speed tiers into JSON and back, for the current form and for an older one without the
 * budget flag. Writing nests three tier objects in an outer one, and ordered_json keeps the keys
 * in the order they are assigned. Each reading function fills a local record through a
 * RecordReader and checks once, after the last read, for a problem, so a half-filled record is not
 * handed out.
 */
#include "quorvel/tier_json.h"

#include <cmath>
#include <limits>

#include "core/record_reader.h"
#include "quorvel/float32_text.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;

// Beyond float's range the narrowing is undefined: such a factor is infinite.
float narrow_factor(double wide) {
  return std::abs(wide) > std::numeric_limits<float>::max() ? std::copysign(INFINITY, static_cast<float>(wide))
                                                            : static_cast<float>(wide);
}

// write_runnable_tiers answers the reader's problem to the page word for
// word inside its invalid-value text, so the texts are the record reader's.
Result<void> outcome(const RecordReader& read) {
  if (read.error()) return fail(ErrorKind::kInvalidArgument, *read.error());
  return {};
}

json tier_json(const TierAssignment& tier) {
  json value;
  value["modelId"] = tier.model_id;
  // A plain float would be widened to double and 0.1 printed as 0.10000000149011612; float32_json
  // keeps the short form.
  value["realtimeFactor"] = float32_json(tier.realtime_factor);
  value["predicted"] = tier.predicted;
  value["downloaded"] = tier.downloaded;
  value["withinBudget"] = tier.within_budget;
  return value;
}

Result<TierAssignment> tier_from_json(const json& value) {
  TierAssignment tier;
  double factor = 0;
  // An array gives its values by position, so the reads must keep the order in which tier_json
  // writes the keys, and 5 must match their number.
  RecordReader read(value, 5, "a speed tier");
  read.text("modelId", tier.model_id);
  read.number("realtimeFactor", factor);
  read.boolean("predicted", tier.predicted);
  read.boolean("downloaded", tier.downloaded);
  read.boolean("withinBudget", tier.within_budget);
  if (Result<void> done = outcome(read); !done) return done.failure();
  tier.realtime_factor = narrow_factor(factor);
  return tier;
}

Result<LegacyTierAssignment> legacy_tier_from_json(const json& value) {
  LegacyTierAssignment tier;
  double factor = 0;
  RecordReader read(value, 4, "a speed tier of the older form");
  read.text("modelId", tier.model_id);
  read.number("realtimeFactor", factor);
  read.boolean("predicted", tier.predicted);
  read.boolean("downloaded", tier.downloaded);
  if (Result<void> done = outcome(read); !done) return done.failure();
  tier.realtime_factor = narrow_factor(factor);
  return tier;
}

}  // namespace

json to_json(const RunnableTiers& tiers) {
  json value;
  value["fast"] = tier_json(tiers.fast);
  value["medium"] = tier_json(tiers.medium);
  value["slow"] = tier_json(tiers.slow);
  value["fingerprint"] = tiers.fingerprint;
  value["benchmarkedAt"] = tiers.benchmarked_at;
  return value;
}

std::string format_runnable_tiers(const RunnableTiers& tiers) {
  // Text that is not valid UTF-8, in a model id for instance, gets replacement characters; the
  // library's default handler would throw instead.
  return to_json(tiers).dump(2, ' ', false, json::error_handler_t::replace);
}

Result<RunnableTiers> runnable_tiers_from_json(const json& value) {
  RunnableTiers tiers;
  RecordReader read(value, 5, "speed tiers");
  // Each pair holds a pointer, so record fills the tier inside `tiers` itself. The first entry
  // names std::pair because bare braces give the loop no type to deduce.
  for (auto [key, tier] : {std::pair{"fast", &tiers.fast}, {"medium", &tiers.medium}, {"slow", &tiers.slow}}) {
    read.record<TierAssignment>(key, *tier, tier_from_json);
  }
  read.text("fingerprint", tiers.fingerprint);
  read.text("benchmarkedAt", tiers.benchmarked_at);
  if (Result<void> done = outcome(read); !done) return done.failure();
  return tiers;
}

// An object of the current form passes here too, since extra keys are ignored, but its
// withinBudget is dropped: try runnable_tiers_from_json first, as runnable_tiers does.
Result<LegacyRunnableTiers> legacy_tiers_from_json(const json& value) {
  LegacyRunnableTiers tiers;
  RecordReader read(value, 5, "speed tiers of the older form");
  for (auto [key, tier] : {std::pair{"fast", &tiers.fast}, {"medium", &tiers.medium}, {"slow", &tiers.slow}}) {
    read.optional_record<LegacyTierAssignment>(key, *tier, legacy_tier_from_json);
  }
  read.text("fingerprint", tiers.fingerprint);
  read.text("benchmarkedAt", tiers.benchmarked_at);
  if (Result<void> done = outcome(read); !done) return done.failure();
  return tiers;
}

}  // namespace sevanto::quorvel
