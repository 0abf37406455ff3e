/*
 * Checks how an environment variable is read as text, as a whole number and as milliseconds. Each
 * case sets one variable through ScopedEnvironment and calls the readers, which return an empty
 * optional for what they do not accept.
 */
#include "core/environment.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

namespace sevanto {
namespace {

constexpr const char* kName = "SEVANTO_ENVIRONMENT_TEST_VALUE";

TEST(Environment, UnsetOrEmptyIsNone) {
  testing::ScopedEnvironment environment;
  for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
    environment.set(kName, value);
    EXPECT_FALSE(environment_text(kName));
    EXPECT_FALSE(environment_number(kName));
    EXPECT_FALSE(environment_milliseconds(kName));
  }
  // Text comes back with its spaces, while the number reader refuses " 5".
  environment.set(kName, " x ");
  EXPECT_EQ(environment_text(kName), " x ");
}

TEST(Environment, NumbersAreWholeDecimalsAndMillisecondsPositive) {
  struct Case {
    const char* text;
    std::optional<unsigned long long> number;
    std::optional<long long> milliseconds;
  };
  // 18446744073709551615 is the largest unsigned 64-bit number: it reads as a number but is too
  // large for a signed count of milliseconds. One more overflows both.
  const Case cases[] = {
      {"0", 0, std::nullopt},
      {"250", 250, 250},
      {"-5", std::nullopt, std::nullopt},
      {"+5", std::nullopt, std::nullopt},
      {"5ms", std::nullopt, std::nullopt},
      {" 5", std::nullopt, std::nullopt},
      {"18446744073709551615", 18446744073709551615ULL, std::nullopt},
      {"18446744073709551616", std::nullopt, std::nullopt},
  };
  testing::ScopedEnvironment environment;
  for (const Case& c : cases) {
    environment.set(kName, c.text);
    EXPECT_EQ(environment_number(kName), c.number) << c.text;
    const auto ms = environment_milliseconds(kName);
    EXPECT_EQ(ms ? std::optional<long long>(ms->count()) : std::nullopt, c.milliseconds) << c.text;
  }
}

}  // namespace
}  // namespace sevanto
