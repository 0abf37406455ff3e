#include "storage/age_cutoff.h"

#include <cstdio>

namespace sevanto::storage {

using namespace std::chrono;

std::optional<std::string> created_at_text(sys_time<milliseconds> t) {
  // Checked before the calendar conversion, which is only defined for
  // years a std::chrono::year can hold.
  constexpr sys_days kFirstDay = year{0} / January / 1;
  constexpr sys_days kPastLastDay = year{10000} / January / 1;
  if (t < kFirstDay || t >= kPastLastDay) return std::nullopt;

  const sys_days day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss time{t - day};
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
  return std::string(text);
}

std::optional<std::string> age_cutoff(system_clock::time_point now, std::uint32_t max_age_days) {
  // In milliseconds the largest limit (2^32 - 1 days, about 3.7e17 ms) stays
  // far inside 64 bits, so the subtraction cannot overflow.
  const sys_time<milliseconds> cutoff =
      floor<milliseconds>(now) - milliseconds{static_cast<std::int64_t>(max_age_days) * 86'400'000};
  return created_at_text(cutoff);
}

}  // namespace sevanto::storage
