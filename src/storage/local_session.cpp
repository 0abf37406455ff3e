#include "storage/local_session.h"

#include <limits>

namespace sevanto::storage {
namespace {

using json = nlohmann::ordered_json;
using nlohmann::ordered_json;

// Reads a record's fields in their fixed order, from an object by key or
// from an array by position, keeping the first problem met.
class FieldReader {
 public:
  FieldReader(const json& record, std::size_t field_count, std::string_view what)
      : record_(record) {
    if (record.is_array() && record.size() != field_count) {
      error_ = "invalid length " + std::to_string(record.size()) + ", expected " + std::string(what) +
               " with " + std::to_string(field_count) + " values";
    } else if (!record.is_object() && !record.is_array()) {
      error_ = "invalid type: expected " + std::string(what) + " object";
    }
  }

  void text(std::string_view key, std::string& out) {
    const json* value = required(key);
    if (value == nullptr) return;
    if (!value->is_string()) return refuse(key, "a text");
    out = value->get<std::string>();
  }

  void optional_text(std::string_view key, std::optional<std::string>& out) {
    const json* value = next(key);
    if (value == nullptr || value->is_null()) return;
    if (!value->is_string()) return refuse(key, "a text or null");
    out = value->get<std::string>();
  }

  void integer(std::string_view key, std::int64_t& out) {
    const json* value = required(key);
    if (value == nullptr) return;
    // A float (2.5, also 2.0 or 1e3) or an unsigned value past the signed
    // range is refused, not truncated.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() &&
         value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
      return refuse(key, "a whole number within the signed 64-bit range");
    }
    out = value->get<std::int64_t>();
  }

  void text_list(std::string_view key, std::vector<std::string>& out) {
    const json* value = required(key);
    if (value == nullptr) return;
    if (!value->is_array()) return refuse(key, "a list of texts");
    for (const json& item : *value) {
      if (!item.is_string()) return refuse(key, "a list of texts");
      out.push_back(item.get<std::string>());
    }
  }

  void optional_summary(std::string_view key, std::optional<LegacySummary>& out) {
    const json* value = next(key);
    if (value == nullptr || value->is_null()) return;
    Result<LegacySummary> summary = legacy_summary_from_json(*value);
    if (!summary) {
      error_ = "invalid `" + std::string(key) + "`: " + summary.error();
      return;
    }
    out = std::move(summary).value();
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  // The next field's value; nullptr when absent or after an earlier problem.
  const json* next(std::string_view key) {
    if (error_) return nullptr;
    if (record_.is_array()) return &record_[position_++];
    auto it = record_.find(key);
    return it == record_.end() ? nullptr : &*it;
  }

  const json* required(std::string_view key) {
    if (error_) return nullptr;
    const json* value = next(key);
    if (value == nullptr) error_ = "missing field `" + std::string(key) + "`";
    return value;
  }

  void refuse(std::string_view key, std::string_view expected) {
    error_ = "invalid type for `" + std::string(key) + "`: expected " + std::string(expected);
  }

  const json& record_;
  std::size_t position_ = 0;
  std::optional<std::string> error_;
};

}  // namespace

Result<LocalSession> local_session_from_json(const json& value) {
  FieldReader read(value, 12, "a history entry");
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
  read.optional_summary("summary", s.summary);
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
  out["rawText"] = s.raw_text ? ordered_json(*s.raw_text) : ordered_json();
  out["text"] = s.text;
  out["summary"] = s.summary ? to_json(*s.summary) : ordered_json();
  return out;
}

Result<LegacySummary> legacy_summary_from_json(const json& value) {
  FieldReader read(value, 4, "a summary");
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
  const json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  Result<LegacySummary> summary = legacy_summary_from_json(value);
  if (!summary) return std::nullopt;
  return std::move(summary).value();
}

}  // namespace sevanto::storage
