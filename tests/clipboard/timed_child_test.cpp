/*
 * Runs real programs through run_with_time_limit and checks the Result that comes back: a ChildEnd
 * when the program started, an error text when it did not. The calls share one shape: a word list,
 * a time limit and a 25 ms poll interval.
 */
#include "clipboard/timed_child.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace sevanto::clipboard {
namespace {

using std::chrono::milliseconds;

TEST(TimedChildTest, ReportsHowTheProgramEnded) {
  const struct {
    const char* script;
    ChildEnd end;
  } cases[] = {
      {"exit 0", ChildEnd::kSucceeded},
      {"exit 3", ChildEnd::kFailed},
      {"kill -TERM $$", ChildEnd::kFailed},
      {"sleep 0.1; exit 0", ChildEnd::kSucceeded},  // ends between two polls
  };
  for (const auto& c : cases) {
    Result<ChildEnd> end = run_with_time_limit({"sh", "-c", c.script}, milliseconds(2000), milliseconds(25));
    ASSERT_TRUE(end.ok()) << c.script;
    EXPECT_EQ(*end, c.end) << c.script;
  }
}

TEST(TimedChildTest, KillsAndReapsAProgramPastItsLimit) {
  const std::filesystem::path pid_file =
      std::filesystem::temp_directory_path() / ("timed-child-" + std::to_string(getpid()));
  // exec: the recorded pid is the process that must be killed.
  Result<ChildEnd> end = run_with_time_limit({"sh", "-c", "echo $$ > \"$0\"; exec sleep 30", pid_file.string()},
                                             milliseconds(300), milliseconds(25));
  ASSERT_TRUE(end.ok());
  EXPECT_EQ(*end, ChildEnd::kTimedOut);
  pid_t child = 0;
  // An unreadable file leaves child at 0, which must stop the test below: kill(0, 0) would probe
  // the test's own process group.
  std::ifstream(pid_file) >> child;
  std::filesystem::remove(pid_file);
  ASSERT_GT(child, 0);
  // Signal 0 only probes the pid, and a zombie still counts as existing, so the call fails once
  // the child is both killed and waited for.
  EXPECT_NE(kill(child, 0), 0) << "the child still exists (not killed, or not reaped)";
}

TEST(TimedChildTest, ArgumentsReachTheProgramUnchanged) {
  // No shell in between: quotes, $ and line feeds arrive as given.
  const std::string odd = "a \"b\" $HOME\n;c";
  // sh takes the word after the script as $0, so the two copies of odd become $1 and $2.
  Result<ChildEnd> end =
      run_with_time_limit({"sh", "-c", "[ \"$1\" = \"$2\" ]", "sh", odd, odd}, milliseconds(2000), milliseconds(25));
  ASSERT_TRUE(end.ok());
  EXPECT_EQ(*end, ChildEnd::kSucceeded);
}

TEST(TimedChildTest, AProgramThatCannotStartIsAnError) {
  Result<ChildEnd> end = run_with_time_limit({"sevanto-no-such-program"}, milliseconds(2000), milliseconds(25));
  ASSERT_FALSE(end.ok());
  EXPECT_EQ(end.error(), "No such file or directory");
}

}  // namespace
}  // namespace sevanto::clipboard
