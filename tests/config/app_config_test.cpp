/*
 * Checks the lookups over the generated configuration without fixing its contents: the expected
 * answers are worked out from the same tables that the accessors expose. Names of windows and
 * commands must match exactly, including case and trailing spaces. Service addresses must use
 * https.
 */
#include "config/app_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sevanto::config {
namespace {

// What the generated values are is the generator's test (test_gen_config.py);
// these check what the accessors do with them.

TEST(AppConfigTest, WindowsAreFoundByTheirExactLabel) {
  // Without this check an empty table would pass the loop below untested.
  ASSERT_FALSE(windows().empty());
  for (const WindowConfig& window : windows()) {
    const WindowConfig* found = find_window(window.label);
    ASSERT_NE(found, nullptr) << window.label;
    // Compares addresses, not contents: find_window must return the element of windows() itself.
    // Two windows with one label would fail here, as one lookup cannot return both.
    EXPECT_EQ(found, &window);
  }
  for (std::string_view label : {"", "nope", "Main", "main "}) EXPECT_EQ(find_window(label), nullptr) << label;
}

TEST(AppConfigTest, ShellCommandsAreAllowedExactlyAsListed) {
  const AccessRules& rules = access_rules();
  // Searches both lists by hand, as an independent answer to compare with
  // is_shell_command_allowed.
  auto listed = [&](std::string_view command) {
    auto in = [&](std::span<const std::string_view> list) {
      return std::find(list.begin(), list.end(), command) != list.end();
    };
    return in(rules.default_queries) || in(rules.grants);
  };
  for (std::span<const std::string_view> list : {rules.default_queries, rules.grants}) {
    for (std::string_view command : list) {
      EXPECT_TRUE(is_shell_command_allowed(command)) << command;
      // Names are compared exactly.
      EXPECT_FALSE(is_shell_command_allowed(std::string(command) + " ")) << command;
      std::string upper(command);
      std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
      EXPECT_FALSE(is_shell_command_allowed(upper)) << command;
    }
  }
  // Whether these are allowed depends on the generated lists, so the test asks only that both
  // answers agree.
  for (std::string_view command : {"plugin:window|close", "plugin:process|restart", "plugin:updater|check", ""}) {
    EXPECT_EQ(is_shell_command_allowed(command), listed(command)) << command;
  }
}

TEST(AppConfigTest, TheServiceAddressesAreHttps) {
  for (std::string_view url : {native().download_server_base_url, native().model_host_base_url,
                               native().nimbrel_api_base_url, native().app_service_base_url}) {
    EXPECT_TRUE(url.starts_with("https://")) << url;
  }
  for (std::string_view url : updater().endpoints) EXPECT_TRUE(url.starts_with("https://")) << url;
}

}  // namespace
}  // namespace sevanto::config
