#include "core/outside_json.h"

namespace sevanto {

std::optional<nlohmann::ordered_json> parse_outside_json(std::string_view text, const JsonParseObserver& observer) {
  using json = nlohmann::ordered_json;
  bool too_deep = false;
  json value = json::parse(
      text,
      [&](int depth, JsonParseEvent event, json& parsed) {
        // `depth` counts the objects and lists around the one starting here.
        const bool opens = event == JsonParseEvent::object_start || event == JsonParseEvent::array_start;
        if (too_deep || (opens && depth >= kMaxJsonDepth)) {
          too_deep = true;
          return false;  // keeps nothing more: the parse runs on without building the deep value
        }
        return observer == nullptr || observer(depth, event, parsed);
      },
      /*allow_exceptions=*/false);
  if (too_deep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace sevanto
