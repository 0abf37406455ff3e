#include "quorvel/tier_json.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "quorvel/float32_text.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;

// Reads a record's fields in order, by key from an object or by position
// from an array, keeping the first problem.
class FieldReader {
 public:
  FieldReader(const json& record, std::size_t field_count, std::string_view what) : record_(record) {
    if (record.is_array() && record.size() != field_count) {
      problem_ = "invalid length " + std::to_string(record.size()) + ", expected " + std::string(what) + " with " +
                 std::to_string(field_count) + " values";
    } else if (!record.is_object() && !record.is_array()) {
      problem_ = "invalid type: expected " + std::string(what);
    }
  }

  // The value, or nullptr when absent (or after a problem).
  const json* optional(std::string_view key) {
    if (problem_) return nullptr;
    if (record_.is_array()) return &record_[position_++];
    auto found = record_.find(key);
    return found == record_.end() ? nullptr : &*found;
  }

  const json* required(std::string_view key) {
    const json* value = optional(key);
    if (value == nullptr && !problem_) problem_ = "missing field `" + std::string(key) + "`";
    return value;
  }

  void text(std::string_view key, std::string& out) {
    if (const json* value = required(key)) {
      if (!value->is_string()) return refuse(key, "a text");
      out = value->get<std::string>();
    }
  }
  void number(std::string_view key, float& out) {
    if (const json* value = required(key)) {
      if (!value->is_number()) return refuse(key, "a number");
      // Beyond float's range the narrowing is undefined: such a factor is infinite.
      const double wide = value->get<double>();
      out = std::abs(wide) > std::numeric_limits<float>::max() ? std::copysign(INFINITY, static_cast<float>(wide))
                                                               : static_cast<float>(wide);
    }
  }
  void boolean(std::string_view key, bool& out) {
    if (const json* value = required(key)) {
      if (!value->is_boolean()) return refuse(key, "a boolean");
      out = value->get<bool>();
    }
  }
  template <class T>
  void record(const json* value, std::string_view key, T& out, const std::function<Result<T>(const json&)>& read) {
    if (value == nullptr || problem_) return;
    Result<T> decoded = read(*value);
    if (!decoded) {
      problem_ = "invalid `" + std::string(key) + "`: " + decoded.error();
      return;
    }
    out = std::move(decoded).value();
  }

  Result<void> outcome() const {
    if (problem_) return fail(ErrorKind::kInvalidArgument, *problem_);
    return {};
  }

 private:
  void refuse(std::string_view key, std::string_view expected) {
    problem_ = "invalid type for `" + std::string(key) + "`: expected " + std::string(expected);
  }

  const json& record_;
  std::size_t position_ = 0;
  std::optional<std::string> problem_;
};

json tier_json(const TierAssignment& tier) {
  json value;
  value["modelId"] = tier.model_id;
  value["realtimeFactor"] = float32_json(tier.realtime_factor);
  value["predicted"] = tier.predicted;
  value["downloaded"] = tier.downloaded;
  value["withinBudget"] = tier.within_budget;
  return value;
}

Result<TierAssignment> tier_from_json(const json& value) {
  TierAssignment tier;
  FieldReader read(value, 5, "a speed tier");
  read.text("modelId", tier.model_id);
  read.number("realtimeFactor", tier.realtime_factor);
  read.boolean("predicted", tier.predicted);
  read.boolean("downloaded", tier.downloaded);
  read.boolean("withinBudget", tier.within_budget);
  if (Result<void> done = read.outcome(); !done) return done.failure();
  return tier;
}

Result<LegacyTierAssignment> legacy_tier_from_json(const json& value) {
  LegacyTierAssignment tier;
  FieldReader read(value, 4, "a speed tier of the older form");
  read.text("modelId", tier.model_id);
  read.number("realtimeFactor", tier.realtime_factor);
  read.boolean("predicted", tier.predicted);
  read.boolean("downloaded", tier.downloaded);
  if (Result<void> done = read.outcome(); !done) return done.failure();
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
  return to_json(tiers).dump(2, ' ', false, json::error_handler_t::replace);
}

Result<RunnableTiers> runnable_tiers_from_json(const json& value) {
  RunnableTiers tiers;
  FieldReader read(value, 5, "speed tiers");
  for (auto [key, tier] : {std::pair{"fast", &tiers.fast}, {"medium", &tiers.medium}, {"slow", &tiers.slow}}) {
    read.record<TierAssignment>(read.required(key), key, *tier, tier_from_json);
  }
  read.text("fingerprint", tiers.fingerprint);
  read.text("benchmarkedAt", tiers.benchmarked_at);
  if (Result<void> done = read.outcome(); !done) return done.failure();
  return tiers;
}

Result<LegacyRunnableTiers> legacy_tiers_from_json(const json& value) {
  LegacyRunnableTiers tiers;
  FieldReader read(value, 5, "speed tiers of the older form");
  for (auto [key, tier] : {std::pair{"fast", &tiers.fast}, {"medium", &tiers.medium}, {"slow", &tiers.slow}}) {
    const json* present = read.optional(key);
    if (present != nullptr && !present->is_null()) {
      LegacyTierAssignment read_tier;
      read.record<LegacyTierAssignment>(present, key, read_tier, legacy_tier_from_json);
      *tier = std::move(read_tier);
    }
  }
  read.text("fingerprint", tiers.fingerprint);
  read.text("benchmarkedAt", tiers.benchmarked_at);
  if (Result<void> done = read.outcome(); !done) return done.failure();
  return tiers;
}

}  // namespace sevanto::quorvel
