/*
 * Turns 32-bit floats into their shortest decimal text and matching JSON numbers.
 */
#include "quorvel/float32_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sevanto::quorvel {

std::string float32_text(float value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string result(text, end);
  if (result.find_first_of(".e") == std::string::npos) result += ".0";
  return result;
}

nlohmann::ordered_json float32_json(float value) {
  if (!std::isfinite(value)) return nullptr;
  // Going through the text avoids plain widening, which would print 0.1f as 0.10000000149011612.
  return std::strtod(float32_text(value).c_str(), nullptr);
}

}  // namespace sevanto::quorvel
