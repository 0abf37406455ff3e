/*
 * Feeds sequences of page loads, given as window indexes, to StartSettling and compares the answer
 * to each one. The answer is true exactly once, at the load that completes the set of windows, so
 * the order of calls matters and each case needs a fresh object.
 */
#include "shell/start_settling.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace sevanto::shell {
namespace {

TEST(StartSettlingTest, SettlesOnceWhenTheLastWindowsFirstLoadFinishes) {
  // Both lists run in parallel, one answer per load. In {0, 0, 0, 1} the repeats of window 0 count
  // once, so only window 1 settles it. With two windows, indexes 2 and 7 are out of range and
  // change nothing.
  const struct {
    const char* what;
    std::size_t windows;
    std::vector<std::size_t> loads;
    std::vector<bool> settled;
  } cases[] = {
      {"one window", 1, {0, 0}, {true, false}},
      {"in order", 2, {0, 1}, {false, true}},
      {"the second window first", 2, {1, 0}, {false, true}},
      {"a page reloaded before the other loads", 2, {0, 0, 0, 1}, {false, false, false, true}},
      {"reloads after the start", 2, {0, 1, 1, 0, 0}, {false, true, false, false, false}},
      {"an unknown window", 2, {0, 2, 7, 1}, {false, false, false, true}},
      {"three windows", 3, {2, 0, 2, 1, 0}, {false, false, false, true, false}},
  };
  for (const auto& c : cases) {
    StartSettling settling(c.windows);
    for (std::size_t i = 0; i < c.loads.size(); ++i) {
      EXPECT_EQ(settling.page_loaded(c.loads[i]), c.settled[i]) << c.what << ", load " << i;
    }
  }
}

TEST(StartSettlingTest, WithoutWindowsNothingSettles) {
  StartSettling settling(0);
  EXPECT_FALSE(settling.page_loaded(0));
}

}  // namespace
}  // namespace sevanto::shell
