// Reads a record's fields in their fixed order, from a JSON object by key or
// from a JSON array by position, keeping the first problem met. The reader
// of stored and passed-in records (a history entry, say), as CommandArgs is
// the reader of a command's arguments; both check values the same way
// (json_checks.h). Problems read like "missing field `id`" and "invalid type
// for `wordCount`: expected a whole number within the signed 64-bit range".
// Not thread-safe; one per record.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto {

class RecordReader {
 public:
  // `what` names the record in problems ("a history entry"); an array must
  // hold exactly `field_count` values.
  RecordReader(const nlohmann::ordered_json& record, std::size_t field_count, std::string_view what);

  void text(std::string_view key, std::string& out);
  void optional_text(std::string_view key, std::optional<std::string>& out);
  // A whole number in the signed 64-bit range; a fraction is refused.
  void integer(std::string_view key, std::int64_t& out);
  void text_list(std::string_view key, std::vector<std::string>& out);
  // Any JSON number, whole or not, widened to double.
  void number(std::string_view key, double& out);
  void boolean(std::string_view key, bool& out);
  // A nested record: `decode` answers it or its problem.
  template <class T>
  void record(std::string_view key, T& out, const std::function<Result<T>(const nlohmann::ordered_json&)>& decode) {
    const nlohmann::ordered_json* value = required(key);
    if (value == nullptr) return;
    if (std::optional<T> decoded = decode_record(key, *value, decode)) out = std::move(*decoded);
  }
  // A nested record, absent or null allowed.
  template <class T>
  void optional_record(std::string_view key, std::optional<T>& out,
                       const std::function<Result<T>(const nlohmann::ordered_json&)>& decode) {
    const nlohmann::ordered_json* value = next(key);
    if (value == nullptr || value->is_null()) return;
    if (std::optional<T> decoded = decode_record(key, *value, decode)) out = std::move(decoded);
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  // The next field's value; nullptr when absent or after an earlier problem.
  const nlohmann::ordered_json* next(std::string_view key);
  const nlohmann::ordered_json* required(std::string_view key);
  void refuse(std::string_view key, std::string_view expected);
  // The decoded record, or none with its problem kept.
  template <class T>
  std::optional<T> decode_record(std::string_view key, const nlohmann::ordered_json& value,
                                 const std::function<Result<T>(const nlohmann::ordered_json&)>& decode) {
    Result<T> decoded = decode(value);
    if (!decoded) {
      error_ = "invalid `" + std::string(key) + "`: " + decoded.error();
      return std::nullopt;
    }
    return std::move(decoded).value();
  }

  const nlohmann::ordered_json& record_;
  std::size_t position_ = 0;
  std::optional<std::string> error_;
};

}  // namespace sevanto
