// A JSON value as compact text, written into a buffer of exactly its size.
// For large values (a recording's base64): growing a string while writing
// would leave up to twice the text's size behind in freed buffers.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "base/result.h"

namespace sevanto::nimbrel {

// The text dump() writes (no white space, non-ASCII as UTF-8). Fails with
// kInvalidArgument when a string in it is not valid UTF-8.
Result<std::string> compact_json_text(const nlohmann::ordered_json& value);

}  // namespace sevanto::nimbrel
