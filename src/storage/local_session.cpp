/*
 * Converts history entries and their summaries between JSON and plain structs. Reading passes each
 * field through a RecordReader and asks it for an error once at the end; writing fills ordered
 * objects, so keys come out in the order they are assigned. Both directions use the same key names
 * and order, which must be changed together.
 */
#include "storage/local_session.h"

#include "core/outside_json.h"
#include "core/record_reader.h"

namespace sevanto::storage {

using json = nlohmann::ordered_json;
using nlohmann::ordered_json;

Result<LocalSession> local_session_from_json(const json& value) {
  // The 12 matches the number of reads below, and their order is the order of values in the array
  // form; a new field changes both.
  RecordReader read(value, 12, "a history entry");
  LocalSession s;
  read.text("id", s.id);
  read.text("title", s.title);
  read.text("mode", s.mode);
  read.text("language", s.language);
  read.text("privacyMode", s.privacy_mode);
  read.text("provider", s.provider);
  read.text("createdAt", s.created_at);
  read.integer("durationSeconds", s.duration_seconds);
  read.integer("wordCount", s.word_count);
  read.optional_text("rawText", s.raw_text);
  read.text("text", s.text);
  read.optional_record<LegacySummary>("summary", s.summary, legacy_summary_from_json);
  // Checked before the entry is returned, so a partly filled one never leaves this function.
  if (read.error()) return fail(*read.error());
  return s;
}

ordered_json to_json(const LocalSession& s) {
  ordered_json out = ordered_json::object();
  out["id"] = s.id;
  out["title"] = s.title;
  out["mode"] = s.mode;
  out["language"] = s.language;
  out["privacyMode"] = s.privacy_mode;
  out["provider"] = s.provider;
  out["createdAt"] = s.created_at;
  out["durationSeconds"] = s.duration_seconds;
  out["wordCount"] = s.word_count;
  // A default-constructed JSON value is null, so the key is written even without a text.
  out["rawText"] = s.raw_text ? ordered_json(*s.raw_text) : ordered_json();
  out["text"] = s.text;
  out["summary"] = s.summary ? to_json(*s.summary) : ordered_json();
  return out;
}

Result<LegacySummary> legacy_summary_from_json(const json& value) {
  RecordReader read(value, 4, "a summary");
  LegacySummary summary;
  read.text("summary", summary.summary);
  read.text_list("decisions", summary.decisions);
  read.text_list("actionItems", summary.action_items);
  read.text_list("questions", summary.questions);
  if (read.error()) return fail(*read.error());
  return summary;
}

ordered_json to_json(const LegacySummary& summary) {
  ordered_json out = ordered_json::object();
  out["summary"] = summary.summary;
  out["decisions"] = summary.decisions;
  out["actionItems"] = summary.action_items;
  out["questions"] = summary.questions;
  return out;
}

std::optional<LegacySummary> parse_stored_summary(std::string_view text) {
  // Strict: trailing characters after the value make the text unreadable.
  const std::optional<ordered_json> value = parse_outside_json(text);
  if (!value) return std::nullopt;
  // A summary of the wrong shape, such as one lacking `questions`, ends like unparsable text: the
  // reason is dropped and the caller gets nothing.
  Result<LegacySummary> summary = legacy_summary_from_json(*value);
  if (!summary) return std::nullopt;
  return std::move(summary).value();
}

}  // namespace sevanto::storage
