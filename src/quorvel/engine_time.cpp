/*
 * Formats system-clock moments as UTC text, falling back to plain Unix seconds when the calendar
 * year does not fit four digits.
 */
#include "quorvel/engine_time.h"

#include <cstdio>
#include <ctime>

namespace sevanto::quorvel {

std::string rfc3339_utc(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<nanoseconds>(moment.time_since_epoch());
  // Rounds down, not toward zero, so the fraction is never negative: half a second before 1970
  // gives -1 s plus 500000000 ns, written "1969-12-31T23:59:59.5Z".
  const auto seconds = floor<std::chrono::seconds>(since_epoch);
  const long long nanos = (since_epoch - seconds).count();
  const std::time_t whole = static_cast<std::time_t>(seconds.count());
  std::tm utc{};
  if (::gmtime_r(&whole, &utc) == nullptr || utc.tm_year + 1900 < 0 || utc.tm_year + 1900 > 9999) {
    return std::to_string(seconds.count() > 0 ? seconds.count() : 0);
  }
  char text[64];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                             utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  std::string result(text, static_cast<std::size_t>(length));
  if (nanos != 0) {
    // Padding to nine digits keeps leading zeros: 50000000 ns becomes "050000000", then "05". A
    // nonzero value guarantees the trimming loop stops.
    length = std::snprintf(text, sizeof text, "%09lld", nanos);
    std::string fraction(text, static_cast<std::size_t>(length));
    while (fraction.back() == '0') fraction.pop_back();
    result += "." + fraction;
  }
  return result + "Z";
}

std::string chrono_like_now_iso() { return rfc3339_utc(std::chrono::system_clock::now()); }

}  // namespace sevanto::quorvel
