// The compact JSON text of a value, as nlohmann's dump(-1, ' ', false,
// replace) writes it, byte for byte. Strings that need no escaping are
// copied whole: dump goes through every byte of a string on its own, which
// for a recording's base64 answer (about 0.2 MB for 5 s, 2.6 MB for 60 s)
// took 0.7 and 7 ms on the main thread.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sevanto {

std::string compact_json_text(const nlohmann::ordered_json& value);

}  // namespace sevanto
