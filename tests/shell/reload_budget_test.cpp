#include "shell/reload_budget.h"

#include <gtest/gtest.h>

namespace sevanto::shell {
namespace {

using std::chrono::seconds;

TEST(ReloadBudgetTest, AllowsSoManyReloadsInAnyWindowOfTime) {
  ReloadBudget budget(3, seconds(60));
  const ReloadBudget::Clock::time_point start{};
  const struct {
    int at;
    bool allowed;
  } reloads[] = {
      {0, true}, {1, true}, {2, true},
      {3, false},   // a page that takes its process down at once
      {59, false},  // still within a minute of the first
      {60, true},   // the first has aged out
      {61, true},  {62, true}, {63, false},
  };
  for (const auto& r : reloads) EXPECT_EQ(budget.take(start + seconds(r.at)), r.allowed) << r.at;
}

}  // namespace
}  // namespace sevanto::shell
