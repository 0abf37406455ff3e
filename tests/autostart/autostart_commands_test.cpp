#include "autostart/autostart_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "../app/scoped_environment.h"
#include "../app/test_fakes.h"
#include "app/app_context.h"
#include "app/command_table.h"
#include "app/external_links.h"
#include "autostart/blocking_call.h"
#include "autostart/launch_at_login.h"
#include "runtime/async_runtime.h"

namespace sevanto::autostart {
namespace {

using sevanto::testing::RecordingOpener;
using sevanto::testing::NoEvents;
using sevanto::testing::NoWindows;

using json = nlohmann::ordered_json;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

class AutostartCommandsTest : public ::testing::Test {
 protected:
  AutostartCommandsTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    add_autostart_commands(table_, opener_);
  }

  // Runs the command's body the way the dispatcher does for its mode.
  Result<json> call(std::string_view name, const json& arguments = json::object()) {
    const CommandRow* row = table_.find(name);
    EXPECT_NE(row, nullptr);
    CommandArgs args(name, arguments);
    CommandCall command_call{args, app_, "main"};
    return row->body(command_call);
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  AppState state_;
  NoEvents events_;
  NoWindows windows_;
  AsyncRuntime runtime_;
  AppContext app_{state_, events_, windows_, runtime_};
  RecordingOpener opener_;
  CommandTable table_;
};

TEST_F(AutostartCommandsTest, ChangeAndStatusAnswerTheStateAfterwards) {
  EXPECT_EQ(table_.find("launch_at_login_status")->mode, CommandMode::kAsync);
  EXPECT_EQ(table_.find("set_launch_at_login")->mode, CommandMode::kAsync);
  EXPECT_EQ(table_.find("open_launch_at_login_settings")->mode, CommandMode::kSerial);

  EXPECT_EQ(call("launch_at_login_status").value(), "disabled");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", true}}).value(), "enabled");
  EXPECT_EQ(call("launch_at_login_status").value(), "enabled");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", false}}).value(), "disabled");
  EXPECT_EQ(call("open_launch_at_login_settings").value(), nullptr);
  EXPECT_EQ(opener_.opened.size(), 1u);
}

TEST_F(AutostartCommandsTest, RefusesAMissingOrWrongArgument) {
  EXPECT_EQ(call("set_launch_at_login").error(), "Command set_launch_at_login is missing its argument enabled.");
  EXPECT_FALSE(call("set_launch_at_login", {{"enabled", "yes"}}));
}

TEST_F(AutostartCommandsTest, UnsupportedStatusAndChangeError) {
  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(call("launch_at_login_status").value(), "unsupported");
  EXPECT_EQ(call("set_launch_at_login", {{"enabled", true}}).error(), kUnsupportedText);
}

TEST(BlockingCallTest, AnswersNothingWhenTheTaskEndsWithoutAResult) {
  const BlockingPost run_now = [](std::function<void()> job) { job(); };
  const BlockingPost drop = [](std::function<void()>) {};
  EXPECT_EQ(run_blocking<int>(run_now, [] { return 7; }), 7);
  EXPECT_EQ(run_blocking<int>(drop, [] { return 7; }), std::nullopt);
  EXPECT_EQ(run_blocking<int>(run_now, []() -> int { throw std::runtime_error("broken"); }), std::nullopt);
}

}  // namespace
}  // namespace sevanto::autostart
