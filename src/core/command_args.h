// Decodes a command's camelCase JSON arguments one at a time, in the order a
// command reads them. The first failure is kept and later reads answer empty
// values, so a command reads all its arguments and then checks failed() once:
//
//   auto line = args.text("statusLine");
//   auto tooltip = args.text("tooltip");
//   if (args.failed()) return args.failure();
//
// Leniencies: keys the command does not read are ignored; an optional
// argument may be absent or null. A required argument that is missing, null
// or of the wrong shape is refused with a text naming the key and command.
// Not thread-safe; one per call.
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

class CommandArgs {
 public:
  CommandArgs(std::string_view command, const nlohmann::ordered_json& args);

  std::string text(std::string_view key);
  std::optional<std::string> optional_text(std::string_view key);
  bool boolean(std::string_view key);
  std::uint32_t u32(std::string_view key);
  std::optional<std::uint32_t> optional_u32(std::string_view key);
  // A whole number in the signed 32-bit range; 2.5 (and 2.0) are refused.
  std::int32_t i32(std::string_view key);
  // A number a 32-bit float can hold (rounded to the nearest one); beyond
  // its range it is refused rather than read as infinite.
  float f32(std::string_view key);
  std::vector<std::string> text_list(std::string_view key);
  // Any JSON value except null.
  nlohmann::ordered_json any(std::string_view key);
  // Any JSON value; null when absent.
  nlohmann::ordered_json optional_any(std::string_view key);

  // A value of a command's own type; `decoder` answers the value or why the
  // JSON does not fit (e.g. "unknown cue \"beep\"").
  template <class T>
  T decode(std::string_view key, const std::function<Result<T>(const nlohmann::ordered_json&)>& decoder) {
    const nlohmann::ordered_json* value = required(key);
    if (value == nullptr) return T{};
    return apply(key, *value, decoder);
  }
  template <class T>
  std::optional<T> optional_decode(std::string_view key,
                                   const std::function<Result<T>(const nlohmann::ordered_json&)>& decoder) {
    const nlohmann::ordered_json* value = optional(key);
    if (value == nullptr) return std::nullopt;
    return apply(key, *value, decoder);
  }

  bool failed() const { return error_.has_value(); }
  const std::string& error() const { return *error_; }
  Error failure() const { return fail(ErrorKind::kInvalidArgument, *error_); }

 private:
  // The value under `key`, or nullptr after recording a failure (missing or
  // null) or when an earlier read failed.
  const nlohmann::ordered_json* required(std::string_view key);
  // The value under `key`, or nullptr when absent, null or after a failure.
  const nlohmann::ordered_json* optional(std::string_view key);
  void refuse(std::string_view key, std::string_view reason);

  template <class T>
  T apply(std::string_view key, const nlohmann::ordered_json& value,
          const std::function<Result<T>(const nlohmann::ordered_json&)>& decoder) {
    Result<T> decoded = decoder(value);
    if (!decoded) {
      refuse(key, decoded.error());
      return T{};
    }
    return std::move(decoded).value();
  }

  std::string command_;
  const nlohmann::ordered_json& args_;
  std::optional<std::string> error_;
};

}  // namespace sevanto
