// The oldest `createdAt` an age-limited prune keeps: entries whose text sorts
// before it are removed. Pure and thread-safe.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace sevanto::storage {

// `t` written as the history writes times: YYYY-MM-DDThh:mm:ss.mmmZ in UTC.
// Nothing when `t` lies outside the years 0000 to 9999, which that form
// cannot hold.
std::optional<std::string> created_at_text(std::chrono::sys_time<std::chrono::milliseconds> t);

// The moment `max_age_days` days of 86,400 s before `now`, milliseconds
// truncated, as created_at_text. Nothing when it lies outside the years 0000
// to 9999: a limit reaching back before the year 0000 removes nothing.
std::optional<std::string> age_cutoff(std::chrono::system_clock::time_point now, std::uint32_t max_age_days);

}  // namespace sevanto::storage
