// Decoding the standard base64 alphabet strictly: "A"-"Z", "a"-"z", "0"-"9",
// "+", "/", with "=" padding required in its canonical form and no leftover
// bits in the last symbol; nothing else (no white space, no line break) is
// accepted. Thread-safe; pure.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::quorvel {

// The decoded bytes, or (kInvalidArgument) the first problem met, one of:
// "Invalid symbol {byte}, offset {offset}.", "Invalid input length: {length}",
// "Invalid last symbol {byte}, offset {offset}.", "Invalid padding" ({byte}
// as a decimal number, offsets from 0). Symbols are checked from the start,
// except that a lone invalid byte after the last complete group (a trailing
// line break, say) is reported first.
Result<std::string> decode_standard_base64(std::string_view text);

}  // namespace sevanto::quorvel
