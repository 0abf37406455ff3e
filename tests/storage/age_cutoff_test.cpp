/*
 * Checks that subtracting whole days from a moment gives UTC text with exactly three decimals, and
 * that a result outside the years 0000 to 9999 gives no text at all.
 */
#include "storage/age_cutoff.h"

#include <gtest/gtest.h>

#include <limits>

namespace sevanto::storage {
namespace {

using namespace std::chrono;

constexpr sys_days kMarch31 = year{2025} / March / 31;

TEST(AgeCutoffTest, WritesTheStoredFormWithMillisecondsTruncated) {
  // 123456 microseconds are 123.456 milliseconds, and the rest is cut to .123. Going 30 days back
  // from March 31 lands on March 1.
  EXPECT_EQ(age_cutoff(kMarch31 + microseconds{123456}, 30), "2025-03-01T00:00:00.123Z");
  EXPECT_EQ(age_cutoff(kMarch31 + hours{23} + minutes{59} + seconds{59} + nanoseconds{999'999'999}, 0),
            "2025-03-31T23:59:59.999Z");
  EXPECT_EQ(age_cutoff(sys_days{year{2024} / March / 1} + milliseconds{7}, 1), "2024-02-29T00:00:00.007Z");
  EXPECT_EQ(age_cutoff(sys_days{year{1970} / January / 1}, 1), "1969-12-31T00:00:00.000Z");
}

TEST(AgeCutoffTest, YearsOutsideTheFourDigitRangeHaveNoCutoff) {
  const sys_time<milliseconds> now = kMarch31 + milliseconds{5};
  const auto days_to_year_0 = static_cast<std::uint32_t>((kMarch31 - sys_days{year{0} / January / 1}).count());
  EXPECT_EQ(age_cutoff(now, days_to_year_0), "0000-01-01T00:00:00.005Z");
  // One day more leaves year 0 for the last day of the year before, which four digits cannot
  // write, so the answer is nullopt.
  EXPECT_EQ(age_cutoff(now, days_to_year_0 + 1), std::nullopt);
  // The largest limit a command accepts: 2^32 - 1 days, about 11.7 million years.
  EXPECT_EQ(age_cutoff(now, std::numeric_limits<std::uint32_t>::max()), std::nullopt);

  EXPECT_EQ(created_at_text(sys_days{year{9999} / December / 31} + hours{24} - milliseconds{1}),
            "9999-12-31T23:59:59.999Z");
  EXPECT_EQ(created_at_text(sys_days{year{10000} / January / 1}), std::nullopt);
  EXPECT_EQ(created_at_text(sys_days{year{0} / January / 1} - milliseconds{1}), std::nullopt);
}

}  // namespace
}  // namespace sevanto::storage
