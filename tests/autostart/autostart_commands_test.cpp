/*
 * Runs the launch-at-login commands through a command table and checks their answers, modes and
 * error texts. The fixture points the environment at a temporary home and then registers the
 * commands, so a change made by one call is seen by the next within the same test but does not
 * carry over to another. Links go to a recording opener.
 */
#include "autostart/autostart_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "autostart/launch_at_login.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::autostart {
namespace {

using sevanto::testing::RecordingOpener;

using json = nlohmann::ordered_json;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

class AutostartCommandsTest : public ::testing::Test {
 protected:
  AutostartCommandsTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    add_autostart_commands(table_, opener_, runtime_);
  }

  // Runs the command the way the dispatcher does for its mode.
  Result<json> call(const std::string& name, const json& arguments = json::object()) {
    return harness_.invoke(name, arguments);
  }

  // Order matters: the table is given the opener and the runtime, so it is declared after them and
  // destroyed before them. The harness, which uses the table, comes last.
  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  AsyncRuntime runtime_;
  RecordingOpener opener_;
  CommandTable table_;
  sevanto::testing::CommandHarness harness_{table_};
};

TEST_F(AutostartCommandsTest, ChangeAndStatusAnswerTheStateAfterwards) {
  EXPECT_EQ(table_.find("launch_at_login_status")->mode, CommandMode::kAsync);
  EXPECT_EQ(table_.find("set_launch_at_login")->mode, CommandMode::kAsync);
  EXPECT_EQ(table_.find("open_launch_at_login_settings")->mode, CommandMode::kSerial);

  // The calls build on one another: the status after a change must agree with what the change
  // itself answered.
  EXPECT_EQ(call("launch_at_login_status").value(), "disabled");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", true}}).value(), "enabled");
  EXPECT_EQ(call("launch_at_login_status").value(), "enabled");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", false}}).value(), "disabled");
  EXPECT_EQ(call("open_launch_at_login_settings").value(), nullptr);
  EXPECT_EQ(opener_.opened.size(), 1u);
}

TEST_F(AutostartCommandsTest, RefusesAMissingOrWrongArgument) {
  EXPECT_EQ(call("set_launch_at_login").error(), "Command set_launch_at_login is missing its argument enabled.");
  // The string "yes" is not taken as true; an argument of the wrong type is an error.
  EXPECT_FALSE(call("set_launch_at_login", {{"enabled", "yes"}}));
}

TEST_F(AutostartCommandsTest, UnsupportedStatusAndChangeError) {
  // With both variables gone there is no folder to put the entry in. The status reports this as an
  // ordinary value, whereas a change fails with an error.
  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(call("launch_at_login_status").value(), "unsupported");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", true}}).error(), kUnsupportedText);
}

TEST_F(AutostartCommandsTest, AChangeDroppedByAStoppingRuntimeIsStillAnswered) {
  // Stopping first means the command's work is dropped. The caller must still get an error, or it
  // would wait for an answer that never comes.
  runtime_.stop();
  Result<json> answer = call("set_launch_at_login", {{"enabled", true}});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Command set_launch_at_login failed: it ended without an answer.");
}

}  // namespace
}  // namespace sevanto::autostart
