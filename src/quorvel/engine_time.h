// Timestamps the engine writes into its calibration files. Thread-safe.
#pragma once

#include <chrono>
#include <string>

namespace sevanto::quorvel {

// RFC 3339 UTC: "YYYY-MM-DDThh:mm:ss", then "." and 1 to 9 fraction digits
// without trailing zeros when the nanoseconds are not zero, then "Z". A
// moment outside the years 0000 to 9999 is written as Unix seconds (0
// before 1970).
std::string rfc3339_utc(std::chrono::system_clock::time_point moment);

// rfc3339_utc of now.
std::string chrono_like_now_iso();

}  // namespace sevanto::quorvel
