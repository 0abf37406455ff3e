// How the paste keystroke reads the tool's outcome, over a scripted runner.
// The real tool against a real X server is run by tests/e2e/test_clipboard.py.
#include "clipboard/paste_keystroke.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
  std::vector<std::string> grabs_;  // "pause" and "resume", with the tool's runs between
  std::unique_ptr<PasteKeystroke> keystroke_ = new_xdotool_paste_keystroke(
      runner_, [this] { return focused_; },
      [this](bool pause) { grabs_.push_back(pause ? "pause " : "resume " + std::to_string(runner_.runs().size())); });
};

TEST_F(PasteKeystrokeTest, RunsTheToolWithItsTimeLimit) {
  ASSERT_TRUE(keystroke_->send("text").ok());
  ASSERT_EQ(runner_.runs().size(), 1u);
  const FakeProcessRunner::Run run = runner_.runs()[0];
  EXPECT_EQ(run.argv, (std::vector<std::string>{"xdotool", "key", "--clearmodifiers", "--delay", "0", "ctrl+v"}));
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
  using Argv = std::vector<std::string>;
  // The paste key without xdotool's pauses between presses and releases.
  const Argv ctrl_v{"xdotool", "key", "--clearmodifiers", "--delay", "0", "ctrl+v"};
  const struct {
    const char* what;
    std::optional<FocusedWindowClass> focused;
    std::vector<Argv> runs;
  } cases[] = {
      {"no focused window", std::nullopt, {ctrl_v}},
      {"an editor", FocusedWindowClass{"gedit", "Gedit"}, {ctrl_v}},
      {"a terminal", FocusedWindowClass{"lxterminal", "Lxterminal"},
       {{"xdotool", "key", "--clearmodifiers", "--delay", "0", "ctrl+shift+v"}}},
      // Typed after "--", so a transcript starting with a dash is no option;
      // characters off the keyboard map with a longer pause, or they drop.
      {"a terminal without a paste key", FocusedWindowClass{"xterm", "XTerm"},
       {{"xdotool", "type", "--clearmodifiers", "--delay", "12", "--", "-rf "},
        {"xdotool", "type", "--clearmodifiers", "--delay", "100", "--", "üß"},
        {"xdotool", "type", "--clearmodifiers", "--delay", "12", "--", "!"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    focused_ = c.focused;
    const std::size_t before = runner_.runs().size();
    Result<bool> sent = keystroke_->send("-rf üß!");
    ASSERT_TRUE(sent.ok());
    EXPECT_TRUE(*sent);
    std::vector<Argv> runs;
    for (std::size_t i = before; i < runner_.runs().size(); ++i) runs.push_back(runner_.runs()[i].argv);
    EXPECT_EQ(runs, c.runs);
  }
}

TEST_F(PasteKeystrokeTest, TypingStopsAtAFailedPieceAndGetsTimeForEach) {
  focused_ = FocusedWindowClass{"xterm", "XTerm"};
  ASSERT_TRUE(keystroke_->send(std::string(100, 'a') + "日本語").ok());
  ASSERT_EQ(runner_.runs().size(), 2u);
  EXPECT_GE(runner_.runs()[0].options.time_limit.value(), std::chrono::milliseconds(2000 + 100 * 12));
  // Counted in characters, not bytes.
  EXPECT_GE(runner_.runs()[1].options.time_limit.value(), std::chrono::milliseconds(2000 + 3 * 100));
  EXPECT_LT(runner_.runs()[1].options.time_limit.value(), std::chrono::milliseconds(2000 + 9 * 100));

  runner_.script_run(FakeProcessRunner::exited(1));
  Result<bool> sent = keystroke_->send("a ü b");
  ASSERT_TRUE(sent.ok());
  EXPECT_FALSE(*sent);
  EXPECT_EQ(runner_.runs().size(), 3u) << "nothing typed after a piece that failed";
}

TEST_F(PasteKeystrokeTest, OurOwnGrabsPauseWhileTheToolRuns) {
  // Sevanto's paste-last shortcut, Ctrl+Shift+V, is the terminals' paste
  // key: grabbed meanwhile, the keystroke would come back to us.
  focused_ = FocusedWindowClass{"lxterminal", "Lxterminal"};
  ASSERT_TRUE(keystroke_->send("text").ok());
  runner_.script_run(fail(ErrorKind::kNotFound, "Unable to start xdotool: not found on PATH."));
  ASSERT_FALSE(keystroke_->send("text").ok());
  EXPECT_EQ(grabs_, (std::vector<std::string>{"pause ", "resume 1", "pause ", "resume 2"}))
      << "taken again after every run, also a failed one";
}

TEST_F(PasteKeystrokeTest, TheFocusIsReadAndTheGrabsLetGoInOneTurnOfTheMainLoop) {
  // The main loop may be busy painting the page: every turn the paste waits
  // for comes before the text lands.
  struct Seen {
    bool on_main_thread;
    int turn;
  };
  int turn = 0;
  std::vector<Seen> seen;  // the focus read, then the grabs let go
  const auto note = [&] { seen.push_back({g_main_context_is_owner(g_main_context_default()) != 0, turn}); };
  std::unique_ptr<PasteKeystroke> keystroke = new_xdotool_paste_keystroke(
      runner_,
      [&] {
        note();
        return std::optional<FocusedWindowClass>(FocusedWindowClass{"lxterminal", "Lxterminal"});
      },
      [&](bool pause) {
        if (pause) note();
      });
  std::atomic<bool> done{false};
  Result<bool> sent = false;
  std::thread sender([&] {
    sent = keystroke->send("text");
    done = true;
    g_main_context_wakeup(g_main_context_default());
  });
  while (!done) {
    g_main_context_iteration(nullptr, TRUE);
    ++turn;
  }
  sender.join();
  ASSERT_TRUE(sent.ok());
  EXPECT_TRUE(*sent);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].on_main_thread);
  EXPECT_TRUE(seen[1].on_main_thread);
  EXPECT_EQ(seen[0].turn, seen[1].turn);
  ASSERT_EQ(runner_.runs().size(), 1u);
  EXPECT_EQ(runner_.runs()[0].argv.back(), "ctrl+shift+v");
}

TEST_F(PasteKeystrokeTest, SevantosOwnWindowGetsNothing) {
  // A paste there would land the text a second time in the field the
  // dictation came from; it stays on the clipboard instead.
  focused_ = FocusedWindowClass{"sevanto", "Sevanto"};
  Result<bool> sent = keystroke_->send("text");
  ASSERT_TRUE(sent.ok());
  EXPECT_FALSE(*sent);
  EXPECT_TRUE(runner_.runs().empty());
  EXPECT_TRUE(grabs_.empty());
}

}  // namespace
}  // namespace sevanto::clipboard
