// The JSON form of the companion's hit shapes, as the front end sends them:
//   {"kind": "circle", "cx": 150, "cy": 52, "r": 40}
//   {"kind": "rect", "x": 0, "y": 0, "w": 120, "h": 30}
// Every key of a kind is required; other keys are ignored; integers are
// accepted where numbers are expected.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "base/result.h"
#include "companion/companion_hit_state.h"

namespace sevanto::companion {

// The list of shapes, or why it does not fit (one element spoils the whole
// list), e.g. "shape 2 has the unknown kind \"star\"".
Result<std::vector<HitShape>> hit_shapes_from_json(const nlohmann::ordered_json& value);

}  // namespace sevanto::companion
