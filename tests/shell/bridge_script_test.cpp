#include "shell/bridge_script.h"

#include <gtest/gtest.h>

namespace sevanto::shell {
namespace {

TEST(BridgeScriptTest, ScriptEmbedsLabelAsJson) {
  const std::string script = bridge_script("main", "sevanto");
  EXPECT_NE(script.find(R"(windowLabel: "main")"), std::string::npos);
  EXPECT_NE(script.find(R"(messageHandlers["sevanto"])"), std::string::npos);
  // A label can never break out of its string literal.
  const std::string hostile = bridge_script("\"});alert(1);//", "sevanto");
  EXPECT_NE(hostile.find(R"(windowLabel: "\"});alert(1);//")"), std::string::npos);
}

}  // namespace
}  // namespace sevanto::shell
