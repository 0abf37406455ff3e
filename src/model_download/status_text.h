// "404 Not Found": a status code with its standard reason phrase, as the
// download's failure details show it. Thread-safe.
#pragma once

#include <cstdint>
#include <string>

namespace sevanto::model_download {

// The three digits, a space and the IANA reason phrase; "<unknown status
// code>" in place of the phrase for a code without one.
std::string status_text(std::uint16_t status);

}  // namespace sevanto::model_download
