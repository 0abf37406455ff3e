/*
 * Turns members of a JSON object into C++ values, with one stored error steering what happens
 * next. The typed readers hand a converter to decode or optional_decode, which look the key up
 * through required or optional and pass a converter's complaint to refuse. Once error_ is set,
 * both lookups return nullptr, so no further converter runs. The JSON is held by reference and
 * must outlive the reader.
 */
#include "core/command_args.h"

#include <cmath>
#include <limits>

#include "core/json_checks.h"

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

Result<std::string> as_text(const json& value) {
  if (!value.is_string()) return fail("expected text");
  return value.get<std::string>();
}

// The range is checked in 64 bits before the cast, so 4294967296 is refused rather than wrapping
// to 0.
Result<std::uint32_t> as_u32(const json& value) {
  if (std::optional<std::int64_t> n = json_checks::whole_number(value, 0, std::numeric_limits<std::uint32_t>::max())) {
    return static_cast<std::uint32_t>(*n);
  }
  return fail("expected a whole number from 0 to 4294967295");
}

Result<std::int32_t> as_i32(const json& value) {
  if (std::optional<std::int64_t> n = json_checks::whole_number(value, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max())) {
    return static_cast<std::int32_t>(*n);
  }
  return fail("expected a whole number from -2147483648 to 2147483647");
}

}  // namespace

CommandArgs::CommandArgs(std::string_view command, const json& args) : command_(command), args_(args) {}

// Keeps an error that is already there, so the text names the first argument that failed. The full
// stop is added here; reasons come without one.
void CommandArgs::refuse(std::string_view key, std::string_view reason) {
  if (!error_) {
    error_ = "Command " + command_ + " received an invalid value for " + std::string(key) + ": " +
             std::string(reason) + ".";
  }
}

const json* CommandArgs::required(std::string_view key) {
  if (error_) return nullptr;
  // Arguments that are not an object, such as null or a list, count as lacking the key and end in
  // the same missing-argument text.
  auto it = args_.is_object() ? args_.find(key) : args_.end();
  if (!args_.is_object() || it == args_.end()) {
    error_ = "Command " + command_ + " is missing its argument " + std::string(key) + ".";
    return nullptr;
  }
  if (it->is_null()) {
    refuse(key, "it must not be null");
    return nullptr;
  }
  return &*it;
}

const json* CommandArgs::optional(std::string_view key) {
  // Unlike required, this records no error when the arguments are not an object: the key is simply
  // absent.
  if (error_ || !args_.is_object()) return nullptr;
  auto it = args_.find(key);
  return it == args_.end() || it->is_null() ? nullptr : &*it;
}

std::string CommandArgs::text(std::string_view key) { return decode<std::string>(key, as_text); }

std::optional<std::string> CommandArgs::optional_text(std::string_view key) {
  return optional_decode<std::string>(key, as_text);
}

bool CommandArgs::boolean(std::string_view key) {
  return decode<bool>(key, [](const json& value) -> Result<bool> {
    if (!value.is_boolean()) return fail("expected true or false");
    return value.get<bool>();
  });
}

std::uint32_t CommandArgs::u32(std::string_view key) { return decode<std::uint32_t>(key, as_u32); }

std::optional<std::uint32_t> CommandArgs::optional_u32(std::string_view key) {
  return optional_decode<std::uint32_t>(key, as_u32);
}

std::int32_t CommandArgs::i32(std::string_view key) { return decode<std::int32_t>(key, as_i32); }

float CommandArgs::f32(std::string_view key) {
  return decode<float>(key, [](const json& value) -> Result<float> {
    if (!value.is_number()) return fail("expected a number");
    const double wide = value.get<double>();
    // Written as a negated <= so that NaN, which compares false, is refused too. 1e39 exceeds the
    // float maximum of about 3.4e38 and stops here, before a cast whose result would be undefined.
    if (!(std::fabs(wide) <= std::numeric_limits<float>::max())) {
      return fail("expected a number within the 32-bit float range");
    }
    return static_cast<float>(wide);
  });
}

std::vector<std::string> CommandArgs::text_list(std::string_view key) {
  return decode<std::vector<std::string>>(key, [](const json& value) -> Result<std::vector<std::string>> {
    std::optional<std::vector<std::string>> items = json_checks::text_list(value);
    if (!items) return fail("expected a list of texts");
    return std::move(*items);
  });
}

json CommandArgs::any(std::string_view key) {
  const json* value = required(key);
  // A default json is null, and required refuses null, so a null result from here means the read
  // failed.
  return value != nullptr ? *value : json();
}

json CommandArgs::optional_any(std::string_view key) {
  const json* value = optional(key);
  return value != nullptr ? *value : json();
}

}  // namespace sevanto
