// How the paste keystroke reads the tool's outcome, over a scripted runner.
// The real tool against a real X server is run by tests/e2e/test_clipboard.py.
#include "clipboard/paste_keystroke.h"

#include <glib.h>
#include <gtest/gtest.h>

#include "support/fake_process_runner.h"

namespace sevanto::clipboard {
namespace {

using sevanto::testing::FakeProcessRunner;

class PasteKeystrokeTest : public ::testing::Test {
 protected:
  // The keys-up check asks the main thread, which this thread then is; with
  // no display open it finds no key down.
  void SetUp() override { ASSERT_TRUE(g_main_context_acquire(g_main_context_default())); }
  void TearDown() override { g_main_context_release(g_main_context_default()); }

  FakeProcessRunner runner_;
  std::unique_ptr<PasteKeystroke> keystroke_ = new_xdotool_paste_keystroke(runner_);
};

TEST_F(PasteKeystrokeTest, RunsTheToolWithItsTimeLimit) {
  ASSERT_TRUE(keystroke_->send().ok());
  ASSERT_EQ(runner_.runs().size(), 1u);
  const FakeProcessRunner::Run run = runner_.runs()[0];
  EXPECT_EQ(run.argv, (std::vector<std::string>{"xdotool", "key", "--clearmodifiers", "ctrl+v"}));
  EXPECT_EQ(run.options.time_limit, std::chrono::milliseconds(2000));
  EXPECT_EQ(keystroke_->method(), "x11-keystroke");
}

TEST_F(PasteKeystrokeTest, AnswersWhetherTheToolSucceeded) {
  process::ProcessOutcome killed;
  killed.signal = 15;
  const struct {
    const char* what;
    Result<process::ProcessOutcome> outcome;
    Result<bool> sent;
  } cases[] = {
      {"status 0", FakeProcessRunner::exited(0), true},
      {"status 1", FakeProcessRunner::exited(1), false},
      {"a signal", killed, false},
      {"time limit", FakeProcessRunner::timed_out(), false},
      {"not installed", fail(ErrorKind::kNotFound, "Unable to start xdotool: not found on PATH."),
       fail(ErrorKind::kNotFound, "No such file or directory")},
      {"cannot start", fail(ErrorKind::kPermission, "Unable to start /usr/bin/xdotool: Permission denied."),
       fail(ErrorKind::kPermission, "Unable to start /usr/bin/xdotool: Permission denied.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runner_.script_run(c.outcome);
    Result<bool> sent = keystroke_->send();
    ASSERT_EQ(sent.ok(), c.sent.ok());
    if (sent.ok()) {
      EXPECT_EQ(*sent, *c.sent);
    } else {
      EXPECT_EQ(sent.error(), c.sent.error());
      EXPECT_EQ(sent.error_kind(), c.sent.error_kind());
    }
  }
}

}  // namespace
}  // namespace sevanto::clipboard
