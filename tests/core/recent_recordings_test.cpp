/*
 * Checks a store that keeps the latest recordings in memory under ids it hands out itself. keep()
 * returns the id and find() the shared bytes, or null once a recording has dropped out or if the
 * id is unknown.
 */
#include "core/recent_recordings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sevanto {
namespace {

TEST(RecentRecordingsTest, FindsEachKeptRecordingByItsOwnId) {
  RecentRecordings recordings;
  const std::string first = recordings.keep("RIFF one");
  const std::string second = recordings.keep("RIFF two");
  EXPECT_NE(first, second);
  ASSERT_NE(recordings.find(first), nullptr);
  EXPECT_EQ(*recordings.find(first), "RIFF one");
  EXPECT_EQ(*recordings.find(second), "RIFF two");
  EXPECT_EQ(recordings.find("recording-99"), nullptr);
  EXPECT_EQ(recordings.find(""), nullptr);
}

TEST(RecentRecordingsTest, OlderRecordingsDropOutByCountAndBytesButTheNewestStays) {
  struct Case {
    const char* name;
    std::vector<std::size_t> sizes;  // kept in this order
    std::vector<bool> found;         // afterwards, per recording
  };
  const std::size_t half = RecentRecordings::kByteBudget / 2;
  // Four fit by count, and a fifth drops the oldest. Two halves fill the byte budget, so one more
  // byte pushes the first out. A recording over the budget by itself still stays, but the one
  // before it goes.
  const Case cases[] = {
      {"up to the count", {1, 1, 1, 1}, {true, true, true, true}},
      {"past the count", {1, 1, 1, 1, 1}, {false, true, true, true, true}},
      {"past the bytes", {half, half, 1}, {false, true, true}},
      {"one larger than the budget", {1, RecentRecordings::kByteBudget + 1}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecentRecordings recordings;
    std::vector<std::string> ids;
    // All are kept before any is looked up, so `found` describes the state at the end.
    for (std::size_t size : c.sizes) ids.push_back(recordings.keep(std::string(size, 'x')));
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(recordings.find(ids[i]) != nullptr, c.found[i]) << i;
  }
}

TEST(RecentRecordingsTest, ARecordingFoundStaysWholeAfterItDropsOut) {
  RecentRecordings recordings;
  // The shared pointer is a second owner: kKept later recordings push this one out of the store,
  // but its bytes live as long as `held` does.
  std::shared_ptr<const std::string> held = recordings.find(recordings.keep("RIFF held"));
  for (std::size_t i = 0; i < RecentRecordings::kKept; ++i) recordings.keep("RIFF later");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(*held, "RIFF held");
}

}  // namespace
}  // namespace sevanto
