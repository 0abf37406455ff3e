#include "core/json_text.h"

#include <string_view>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

std::string dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Printable ASCII other than the quote and the backslash: written as it is.
bool needs_no_escaping(std::string_view text) {
  bool plain = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    plain &= byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
  }
  return plain;
}

void append_string(std::string& out, const std::string& text) {
  if (!needs_no_escaping(text)) {
    out += dumped(json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void append_value(std::string& out, const json& value) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
      if (!first) out += ',';
      first = false;
      append_string(out, item.key());
      out += ':';
      append_value(out, item.value());
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const json& item : value) {
      if (!first) out += ',';
      first = false;
      append_value(out, item);
    }
    out += ']';
  } else if (value.is_string()) {
    append_string(out, value.get_ref<const std::string&>());
  } else {
    out += dumped(value);
  }
}

}  // namespace

std::string compact_json_text(const nlohmann::ordered_json& value) {
  std::string out;
  append_value(out, value);
  return out;
}

}  // namespace sevanto
