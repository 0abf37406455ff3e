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
  std::optional<FocusedWindowClass> focused_;
  std::unique_ptr<PasteKeystroke> keystroke_ = new_xdotool_paste_keystroke(runner_, [this] { return focused_; });
};

TEST_F(PasteKeystrokeTest, RunsTheToolWithItsTimeLimit) {
  ASSERT_TRUE(keystroke_->send("text").ok());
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
    Result<bool> sent = keystroke_->send("text");
    ASSERT_EQ(sent.ok(), c.sent.ok());
    if (sent.ok()) {
      EXPECT_EQ(*sent, *c.sent);
    } else {
      EXPECT_EQ(sent.error(), c.sent.error());
      EXPECT_EQ(sent.error_kind(), c.sent.error_kind());
    }
  }
}

TEST_F(PasteKeystrokeTest, FollowsTheFocusedWindowsClass) {
  const std::vector<std::string> ctrl_v{"xdotool", "key", "--clearmodifiers", "ctrl+v"};
  const struct {
    const char* what;
    std::optional<FocusedWindowClass> focused;
    std::vector<std::string> argv;
  } cases[] = {
      {"no focused window", std::nullopt, ctrl_v},
      {"an editor", FocusedWindowClass{"gedit", "Gedit"}, ctrl_v},
      {"a terminal", FocusedWindowClass{"lxterminal", "Lxterminal"},
       {"xdotool", "key", "--clearmodifiers", "ctrl+shift+v"}},
      // The text after "--": a transcript starting with a dash is no option.
      {"a terminal without a paste key", FocusedWindowClass{"xterm", "XTerm"},
       {"xdotool", "type", "--clearmodifiers", "--delay", "60", "--", "-rf ü"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    focused_ = c.focused;
    const std::size_t before = runner_.runs().size();
    Result<bool> sent = keystroke_->send("-rf ü");
    ASSERT_TRUE(sent.ok());
    EXPECT_TRUE(*sent);
    ASSERT_EQ(runner_.runs().size(), before + 1);
    EXPECT_EQ(runner_.runs().back().argv, c.argv);
  }
}

TEST_F(PasteKeystrokeTest, TypingGetsTimeForTheWholeText) {
  // Characters off the keyboard map need a longer pause between keys, or the
  // terminal drops them; the time limit grows with the text and the pause.
  focused_ = FocusedWindowClass{"xterm", "XTerm"};
  const struct {
    std::string text;
    const char* delay;
    std::chrono::milliseconds at_least;
  } cases[] = {
      {std::string(100, 'a'), "12", std::chrono::milliseconds(2000 + 100 * 12)},
      // Counted in characters, not bytes.
      {std::string(100, 'a') + "日本語", "60", std::chrono::milliseconds(2000 + 103 * 60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    ASSERT_TRUE(keystroke_->send(c.text).ok());
    const FakeProcessRunner::Run run = runner_.runs().back();
    EXPECT_EQ(run.argv[4], c.delay);
    EXPECT_GE(run.options.time_limit.value(), c.at_least);
    EXPECT_LT(run.options.time_limit.value(), 3 * c.at_least);
  }
}

TEST_F(PasteKeystrokeTest, SevantosOwnWindowGetsNothing) {
  // A paste there would land the text a second time in the field the
  // dictation came from; it stays on the clipboard instead.
  focused_ = FocusedWindowClass{"sevanto", "Sevanto"};
  Result<bool> sent = keystroke_->send("text");
  ASSERT_TRUE(sent.ok());
  EXPECT_FALSE(*sent);
  EXPECT_TRUE(runner_.runs().empty());
}

}  // namespace
}  // namespace sevanto::clipboard
