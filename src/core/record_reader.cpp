/*
 * Pulls typed values out of one JSON record and leaves the first problem in `error_` instead of
 * throwing. Each typed method fetches its value through `required` or `next`, checks its type,
 * then either writes the caller's variable or records a refusal. Once `error_` is set, both
 * fetches answer null, so later reads leave their outputs untouched and a caller can read every
 * field before asking for `error()` once.
 */
#include "core/record_reader.h"

#include <limits>

#include "core/json_checks.h"

namespace sevanto {

using json = nlohmann::ordered_json;

// An array must match in size because `next` indexes it by position without a check. An object's
// size is not compared, so extra keys pass unnoticed.
RecordReader::RecordReader(const json& record, std::size_t field_count, std::string_view what) : record_(record) {
  if (record.is_array() && record.size() != field_count) {
    error_ = "invalid length " + std::to_string(record.size()) + ", expected " + std::string(what) + " with " +
             std::to_string(field_count) + " values";
  } else if (!record.is_object() && !record.is_array()) {
    error_ = "invalid type: expected " + std::string(what) + " object";
  }
}

void RecordReader::text(std::string_view key, std::string& out) {
  const json* value = required(key);
  if (value == nullptr) return;
  if (!value->is_string()) return refuse(key, "a text");
  out = value->get<std::string>();
}

void RecordReader::optional_text(std::string_view key, std::optional<std::string>& out) {
  const json* value = next(key);
  // Absent and null both leave `out` as the caller set it; it is not cleared. In an array the null
  // still uses up its position.
  if (value == nullptr || value->is_null()) return;
  if (!value->is_string()) return refuse(key, "a text or null");
  out = value->get<std::string>();
}

void RecordReader::integer(std::string_view key, std::int64_t& out) {
  const json* value = required(key);
  if (value == nullptr) return;
  const std::optional<std::int64_t> number = json_checks::whole_number(
      *value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  if (!number) return refuse(key, "a whole number within the signed 64-bit range");
  out = *number;
}

void RecordReader::text_list(std::string_view key, std::vector<std::string>& out) {
  const json* value = required(key);
  if (value == nullptr) return;
  std::optional<std::vector<std::string>> items = json_checks::text_list(*value);
  if (!items) return refuse(key, "a list of texts");
  out = std::move(*items);
}

void RecordReader::number(std::string_view key, double& out) {
  const json* value = required(key);
  if (value == nullptr) return;
  if (!value->is_number()) return refuse(key, "a number");
  out = value->get<double>();
}

void RecordReader::boolean(std::string_view key, bool& out) {
  const json* value = required(key);
  if (value == nullptr) return;
  if (!value->is_boolean()) return refuse(key, "a boolean");
  out = value->get<bool>();
}

const json* RecordReader::next(std::string_view key) {
  if (error_) return nullptr;
  // The key plays no part here: each call moves one place on, so fields must be read in their
  // stored order and at most `field_count` times.
  if (record_.is_array()) return &record_[position_++];
  auto it = record_.find(key);
  return it == record_.end() ? nullptr : &*it;
}

const json* RecordReader::required(std::string_view key) {
  // `next` also answers null after an earlier problem; without this check that problem would be
  // overwritten by "missing field".
  if (error_) return nullptr;
  const json* value = next(key);
  if (value == nullptr) error_ = "missing field `" + std::string(key) + "`";
  return value;
}

void RecordReader::refuse(std::string_view key, std::string_view expected) {
  error_ = "invalid type for `" + std::string(key) + "`: expected " + std::string(expected);
}

}  // namespace sevanto
