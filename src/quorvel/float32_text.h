// 32-bit floats as the engine writes them into its files and answers: the
// shortest decimal that reads back as the same 32-bit value, so a factor
// computed in float arithmetic shows as 0.51428574, not as the longer
// digits of its double widening. Thread-safe; pure.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sevanto::quorvel {

// "0.5", "1.75", "0.51428574"; whole numbers keep one decimal ("1.0");
// "null" when the value is not finite (JSON has no such number).
std::string float32_text(float value);

// A JSON number that a JSON writer prints as float32_text(value) (the double
// nearest that decimal); null when the value is not finite.
nlohmann::ordered_json float32_json(float value);

}  // namespace sevanto::quorvel
