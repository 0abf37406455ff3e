// One history entry and its JSON forms. The front end writes entries and the
// history stores them as given: no value is checked beyond its JSON type
// (empty texts, unknown modes and dates in any form travel unchanged).
// Plain values; the functions are pure and thread-safe.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto::storage {

// An optional summary an entry may carry. The current front end never sends
// one; entries that carry one return it unchanged.
struct LegacySummary {
  std::string summary;
  std::vector<std::string> decisions;
  std::vector<std::string> action_items;
  std::vector<std::string> questions;

  bool operator==(const LegacySummary&) const = default;
};

struct LocalSession {
  std::string id;
  std::string title;
  std::string mode;
  std::string language;
  std::string privacy_mode;
  std::string provider;
  // UTC, YYYY-MM-DDThh:mm:ss.mmmZ (24 characters): the history orders and
  // prunes by comparing these texts.
  std::string created_at;
  std::int64_t duration_seconds = 0;
  std::int64_t word_count = 0;
  std::optional<std::string> raw_text;
  std::string text;
  std::optional<LegacySummary> summary;

  bool operator==(const LocalSession&) const = default;
};

// The answer of a prune: how many entries the call removed.
struct PruneResult {
  std::uint64_t deleted = 0;
};

// Reads an entry sent by the front end: an object with camelCase keys
// (unknown keys ignored; `rawText` and `summary` may be absent or null), or
// an array of all twelve values in key order. Fails with the first problem
// met in key order, e.g. "missing field `title`"; `durationSeconds` and
// `wordCount` must be JSON integers within the signed 64-bit range.
Result<LocalSession> local_session_from_json(const nlohmann::ordered_json& value);

// The entry as the front end reads it: all twelve keys in key order,
// `rawText` and `summary` null when absent.
nlohmann::ordered_json to_json(const LocalSession& session);

// Reads a summary object: all four keys required, unknown keys ignored.
Result<LegacySummary> legacy_summary_from_json(const nlohmann::ordered_json& value);

// The summary as stored: compact JSON, keys `summary`, `decisions`,
// `actionItems`, `questions` in that order.
nlohmann::ordered_json to_json(const LegacySummary& summary);

// Reads a stored summary text; nothing when it is not exactly one JSON
// value that reads as a summary (surrounding white space allowed).
std::optional<LegacySummary> parse_stored_summary(std::string_view text);

}  // namespace sevanto::storage
