// The real runner against real child processes (sh, sleep, head).
#include "process/process_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/scoped_environment.h"

namespace sevanto::process {
namespace {

using std::chrono::milliseconds;
using sevanto::testing::TemporaryFolder;

// Long enough for a shell to print its process ids, yet far below the 30 seconds its sleeping
// child would take.
constexpr milliseconds kShortLimit{200};

// One runner for every test, as the application has one for all its modules.
const std::unique_ptr<ProcessRunner> runner = new_process_runner();

Result<ProcessOutcome> run(const std::vector<std::string>& argv, RunOptions options = {}) {
  return runner->run(argv, options);
}

// The shell is the runner's direct child, so $$ in a script is the process id that the runner
// itself has to reap.
Result<ProcessOutcome> run_shell(const std::string& script, RunOptions options = {}) {
  return run({"sh", "-c", script}, std::move(options));
}

// Stops at the first word that is not a number, and gives an empty list for empty text. Callers
// therefore check the size before indexing.
std::vector<pid_t> pids_in(const std::string& text) {
  std::vector<pid_t> pids;
  std::istringstream in(text);
  for (pid_t pid = 0; in >> pid;) pids.push_back(pid);
  return pids;
}

// Gone, or a zombie waiting for whoever inherited it: either way it was
// killed. (A grandchild is reparented, so it is not ours to reap.)
bool has_died(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  // No readable stat line means that the process entry no longer exists.
  if (!std::getline(stat, line)) return true;
  // The name in parentheses may itself contain spaces or parentheses, so the last ")" marks its
  // end. In "42 (sleep) Z 1" it is at index 9, and the state letter is two further on, at index
  // 11.
  const std::size_t end_of_name = line.rfind(')');
  return end_of_name != std::string::npos && line.substr(end_of_name + 2, 1) == "Z";
}

// Waits for a SIGKILL to take effect (the kernel finishes it asynchronously).
bool dies_soon(pid_t pid) {
  // Gives up after about 2 seconds. The check after the loop decides the answer, so a death during
  // the last sleep still counts.
  for (int i = 0; i < 200 && !has_died(pid); ++i) std::this_thread::sleep_for(milliseconds(10));
  return has_died(pid);
}

// Gone entirely, also as a zombie: the child was reaped.
bool is_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A program that starts and then fails is still an ok result: the failure is in the outcome. Each
// row expects either an exit status or a signal, and the other one empty.
TEST(ProcessRunTest, ReportsHowTheProgramEnded) {
  const struct {
    const char* script;
    std::optional<int> exit_status;
    std::optional<int> signal;
    std::string output, error;
  } cases[] = {
      {"exit 0", 0, std::nullopt, "", ""},
      {"exit 3", 3, std::nullopt, "", ""},
      {"kill -TERM $$", std::nullopt, SIGTERM, "", ""},
      {"kill -KILL $$", std::nullopt, SIGKILL, "", ""},
      {"sleep 0.1; exit 0", 0, std::nullopt, "", ""},
      {"printf out; printf 'err\\n' >&2; exit 1", 1, std::nullopt, "out", "err\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Result<ProcessOutcome> outcome = run_shell(c.script);
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    EXPECT_EQ(outcome->exit_status, c.exit_status);
    EXPECT_EQ(outcome->signal, c.signal);
    EXPECT_FALSE(outcome->timed_out);
    // An empty exit status does not equal 0, so the rows ended by a signal expect succeeded() to
    // be false.
    EXPECT_EQ(outcome->succeeded(), c.exit_status == 0);
    EXPECT_EQ(outcome->standard_output, c.output);
    EXPECT_EQ(outcome->standard_error, c.error);
  }
}

TEST(ProcessRunTest, ArgumentsReachTheProgramUnchanged) {
  // No shell in between: quotes, $ and line feeds arrive as given.
  const std::string odd = "a \"b\" $HOME\n;c";
  // With sh -c, the first argument after the script becomes $0, so a filler "sh" is passed to make
  // the odd text $1. printf %s adds no line feed, which allows an exact comparison.
  Result<ProcessOutcome> outcome = run({"sh", "-c", "printf %s \"$1\"", "sh", odd});
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_EQ(outcome->standard_output, odd);
}

TEST(ProcessRunTest, TheProgramHasItsOwnGroupAndNothingOfOurs) {
  // Inheritable, unlike what we open ourselves: the child must not get it.
  const int ours = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(ours, 0);
  // Field 5 of /proc/PID/stat is the process group.
  Result<ProcessOutcome> outcome =
      run_shell("echo $$; cut -d' ' -f5 /proc/$$/stat; readlink /proc/$$/fd/0; ls /proc/$$/fd");
  ::close(ours);
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  // The output is read in the order the script writes it: process id, group, target of standard
  // input, then one descriptor number per line.
  std::istringstream lines(outcome->standard_output);
  std::string pid, group, input;
  std::getline(lines, pid);
  std::getline(lines, group);
  std::getline(lines, input);
  // A group id equal to the process id means that the child leads its own group, which is what
  // lets a kill reach its children without touching the test.
  EXPECT_EQ(group, pid);
  // A program that reads its input gets end of file at once instead of waiting on the terminal of
  // the tests.
  EXPECT_EQ(input, "/dev/null");
  std::vector<int> descriptors;
  for (int fd = 0; lines >> fd;) descriptors.push_back(fd);
  // The descriptor opened above would show up here as an additional number if it had leaked into
  // the child.
  EXPECT_EQ(descriptors, (std::vector<int>{0, 1, 2})) << outcome->standard_output;
}

TEST(ProcessRunTest, AProgramThatCannotStartIsAnError) {
  TemporaryFolder folder;
  const std::filesystem::path not_executable = folder.path() / "not-executable";
  std::ofstream(not_executable) << "#!/bin/sh\n";
  // Without an execute bit the file is found but refused, which gives the permission error instead
  // of not found.
  std::filesystem::permissions(not_executable, std::filesystem::perms::owner_read);
  const std::filesystem::path bad_interpreter = folder.path() / "bad-interpreter";
  std::ofstream(bad_interpreter) << "#!/nonexistent/interpreter\n";
  // This file exists and is executable; the system reports the missing interpreter as "No such
  // file or directory", hence kNotFound for a path that is there.
  std::filesystem::permissions(bad_interpreter, std::filesystem::perms::owner_all);

  // A bare name is searched on PATH and gets its own wording, while a name with a slash is used as
  // a path and gets the system's description. An empty list and an empty name are kept apart by
  // their messages.
  const struct {
    std::vector<std::string> argv;
    ErrorKind kind;
    std::string message;
  } cases[] = {
      {{"sevanto-no-such-program"}, ErrorKind::kNotFound,
       "Unable to start sevanto-no-such-program: not found on PATH."},
      {{"/nonexistent/program", "x"}, ErrorKind::kNotFound,
       "Unable to start /nonexistent/program: No such file or directory."},
      {{not_executable.string()}, ErrorKind::kPermission,
       "Unable to start " + not_executable.string() + ": Permission denied."},
      {{bad_interpreter.string()}, ErrorKind::kNotFound,
       "Unable to start " + bad_interpreter.string() + ": No such file or directory."},
      {{}, ErrorKind::kInvalidArgument, "Unable to start a program: the argument list is empty."},
      {{""}, ErrorKind::kInvalidArgument, "Unable to start a program: its name is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Result<ProcessOutcome> outcome = run(c.argv);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), c.message);
    EXPECT_EQ(outcome.error_kind(), c.kind);
    // Starting detached must report the same failure at once, since no outcome follows later that
    // could carry it.
    Result<void> started = runner->start_detached(c.argv);
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error(), c.message);
  }
}

TEST(ProcessRunTest, TheTimeLimitKillsTheWholeGroup) {
  // The shell waits for a grandchild that holds the output pipe too.
  RunOptions options;
  options.time_limit = kShortLimit;
  // Prints the shell's id and then that of the sleeper, and waits. Both ids must survive in the
  // output although the run ends by force.
  Result<ProcessOutcome> outcome = run_shell("sleep 30 & echo $$ $!; wait", options);
  // Running out of time is an outcome, not an error, so the output collected so far stays
  // available.
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_TRUE(outcome->timed_out);
  EXPECT_EQ(outcome->signal, SIGKILL);
  EXPECT_FALSE(outcome->exit_status);
  EXPECT_FALSE(outcome->succeeded());
  const std::vector<pid_t> pids = pids_in(outcome->standard_output);
  ASSERT_EQ(pids.size(), 2u) << outcome->standard_output;
  // Checked without polling because the run must have reaped its own child before returning. The
  // grandchild is reaped by another process, so it gets time and may remain a zombie.
  EXPECT_TRUE(is_gone(pids[0])) << "the program was not killed and reaped";
  EXPECT_TRUE(dies_soon(pids[1])) << "the grandchild survived";
}

TEST(ProcessRunTest, AProgramWithinItsLimitIsNotTimedOut) {
  RunOptions options;
  options.time_limit = milliseconds(5000);
  Result<ProcessOutcome> outcome = run_shell("echo done", options);
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_FALSE(outcome->timed_out);
  EXPECT_TRUE(outcome->succeeded());
  EXPECT_EQ(outcome->standard_output, "done\n");
}

// Regression: a helper left running with our pipe as its output kept the run
// waiting until the helper ended, long after the program itself had.
TEST(ProcessRunTest, DoesNotWaitForAGrandchildHoldingThePipe) {
  // A steady clock, so that an adjustment of the system time cannot distort the measured duration.
  const auto started = std::chrono::steady_clock::now();
  Result<ProcessOutcome> outcome = run_shell("sleep 30 & echo $!; exit 4");
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  // The limit lies well between a prompt return and the 30 seconds of the sleeper, so a slow
  // machine does not fail the test.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(outcome->exit_status, 4);
  EXPECT_FALSE(outcome->timed_out);
  const std::vector<pid_t> pids = pids_in(outcome->standard_output);
  ASSERT_EQ(pids.size(), 1u) << outcome->standard_output;
  // No time limit is set here: what remains of the group is killed as well when the program ends
  // by itself.
  EXPECT_TRUE(dies_soon(pids[0])) << "the grandchild survived";
}

TEST(ProcessRunTest, AProcessThatLeftTheGroupDoesNotHoldTheRun) {
  // setsid: out of reach of the group kill, and still holding the pipe.
  const auto started = std::chrono::steady_clock::now();
  // exec keeps the process id, so the printed number is that of the sleeper. The short sleep gives
  // it time to print before the outer shell exits and the run ends.
  Result<ProcessOutcome> outcome = run_shell("setsid sh -c 'echo $$; exec sleep 30' & sleep 0.05; exit 0");
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_TRUE(outcome->succeeded());
  const std::vector<pid_t> pids = pids_in(outcome->standard_output);
  ASSERT_EQ(pids.size(), 1u) << outcome->standard_output;
  // The process must still live, which shows that the run returned without it having ended. The
  // test then kills it so that it does not outlast the test.
  EXPECT_FALSE(has_died(pids[0]));
  ::kill(pids[0], SIGKILL);
}

TEST(ProcessRunTest, OutputPastTheCapIsDroppedWithoutBlockingTheProgram) {
  // The rows sit on both sides of the limit: 10 bytes with a cap of 10 are complete, while 11
  // bytes keep 10 and set the flag.
  const struct {
    std::size_t written;
    std::size_t cap;
    bool truncated;
  } cases[] = {
      {0, 10, false},
      {10, 10, false},
      {11, 10, true},
      {300'000, 1000, true},  // far more than a pipe holds
      {300'000, 400'000, false},
  };
  for (const auto& c : cases) {
    // The text is appended to the shell command, so each row runs once on standard output and once
    // on standard error.
    for (const char* stream : {"", ">&2"}) {
      SCOPED_TRACE(std::to_string(c.written) + " bytes, cap " + std::to_string(c.cap) + " " + stream);
      RunOptions options;
      options.output_cap = c.cap;
      // If the runner stopped reading at the cap, head would block on a full pipe; the limit turns
      // that into a failed check instead of a hang.
      options.time_limit = milliseconds(10'000);
      Result<ProcessOutcome> outcome =
          run_shell("head -c " + std::to_string(c.written) + " /dev/zero " + stream, options);
      ASSERT_TRUE(outcome.ok()) << outcome.error();
      EXPECT_TRUE(outcome->succeeded());
      const bool to_error = std::string(stream) == ">&2";
      const std::string& kept = to_error ? outcome->standard_error : outcome->standard_output;
      const std::string& other = to_error ? outcome->standard_output : outcome->standard_error;
      // /dev/zero supplies NUL bytes, so this also shows that output is not cut at the first NUL.
      EXPECT_EQ(kept, std::string(std::min(c.written, c.cap), '\0'));
      EXPECT_EQ(to_error ? outcome->standard_error_truncated : outcome->standard_output_truncated, c.truncated);
      EXPECT_EQ(other, "");
      // The flags are separate: dropping bytes of one stream must not mark the other as truncated.
      EXPECT_FALSE(to_error ? outcome->standard_output_truncated : outcome->standard_error_truncated);
    }
  }
}

TEST(ProcessRunTest, CancellingFromAnotherThreadKillsTheWholeGroup) {
  CancellationSource source;
  RunOptions options;
  options.cancellation = source.token();
  TemporaryFolder folder;
  const std::filesystem::path pid_file = folder.path() / "pids";
  // The run blocks this thread until the program ends, so the cancel has to come from another one.
  std::thread canceller([&] {
    // Once the grandchild runs (the file is written before `wait`).
    for (int i = 0; i < 500 && !std::filesystem::exists(pid_file); ++i) std::this_thread::sleep_for(milliseconds(10));
    // Reached even when the file does not appear within about 5 seconds, so the run is still ended
    // and the join below can return.
    source.cancel();
  });
  // The script receives the file path as $0 and renames a finished .part file onto it, so the
  // canceller cannot act on half-written ids.
  Result<ProcessOutcome> outcome =
      run({"sh", "-c", "sleep 30 & echo $$ $! > \"$0.part\"; mv \"$0.part\" \"$0\"; wait", pid_file.string()},
          options);
  // Joined before the first ASSERT, because that returns on failure and destroying a thread that
  // is still joinable ends the whole process.
  canceller.join();
  ASSERT_FALSE(outcome.ok());
  // Unlike a time-out, a cancelled run is an error without an outcome, which is why the process
  // ids travel through a file.
  EXPECT_EQ(outcome.error_kind(), ErrorKind::kCancelled);
  EXPECT_EQ(outcome.error(), "Stopped sh: the work was cancelled.");
  std::ifstream in(pid_file);
  pid_t child = 0;
  pid_t grandchild = 0;
  in >> child >> grandchild;
  ASSERT_GT(grandchild, 0);
  EXPECT_TRUE(is_gone(child)) << "the program was not killed and reaped";
  EXPECT_TRUE(dies_soon(grandchild)) << "the grandchild survived";
}

TEST(ProcessRunTest, AlreadyCancelledStartsNothing) {
  CancellationSource source;
  source.cancel();
  RunOptions options;
  options.cancellation = source.token();
  TemporaryFolder folder;
  // touch would create this file, so its absence shows that the program was not started at all.
  const std::filesystem::path marker = folder.path() / "ran";
  Result<ProcessOutcome> outcome = run({"touch", marker.string()}, options);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error_kind(), ErrorKind::kCancelled);
  EXPECT_EQ(outcome.error(), "Stopped touch: the work was cancelled.");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ProcessRunTest, ConcurrentRunsKeepTheirOwnOutput) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so no element moves. Each thread writes only its own element
  // and the reads come after the joins, so no lock is needed.
  std::vector<std::string> outputs(8);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    threads.emplace_back([&outputs, i] {
      // The short sleep makes the eight runs overlap, so output mixed up between them would show.
      Result<ProcessOutcome> outcome = run({"sh", "-c", "sleep 0.05; echo \"$1\"", "sh", std::to_string(i)});
      // An error text is stored in place of the output, so a failed run appears in the comparison
      // below.
      outputs[i] = outcome.ok() ? outcome->standard_output : outcome.error();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < outputs.size(); ++i) EXPECT_EQ(outputs[i], std::to_string(i) + "\n");
}

TEST(ProcessStartTest, StartsTheProgramAndReapsItWhenItEnds) {
  TemporaryFolder folder;
  const std::filesystem::path record = folder.path() / "record";
  // A detached start returns no output, so the program reports its id and argument through a file,
  // renamed when complete.
  Result<void> started = runner->start_detached(
      {"sh", "-c", "echo $$ \"$1\" > \"$0.part\"; mv \"$0.part\" \"$0\"", record.string(), "a b"});
  ASSERT_TRUE(started.ok()) << started.error();
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(milliseconds(10));
  std::ifstream in(record);
  pid_t pid = 0;
  std::string argument;
  in >> pid;
  // Skips the blank after the id and then takes the rest of the line, so "123 a b" gives "a b"
  // with its inner space.
  std::getline(in >> std::ws, argument);
  ASSERT_GT(pid, 0) << "the program did not run";
  EXPECT_EQ(argument, "a b");
  bool gone = false;
  // Nothing here waits for the child, so the runner has to reap it in its own time. Until then a
  // zombie still answers to its id and is_gone stays false.
  for (int i = 0; i < 500 && !gone; ++i) {
    gone = is_gone(pid);
    if (!gone) std::this_thread::sleep_for(milliseconds(10));
  }
  EXPECT_TRUE(gone) << "the ended program was left as a zombie";
}

TEST(ProcessStartTest, DoesNotWaitForTheProgram) {
  TemporaryFolder folder;
  const std::filesystem::path record = folder.path() / "pid";
  // exec turns the shell into the sleeper under the same id, so the recorded number is the process
  // that has to keep running.
  Result<void> started =
      runner->start_detached({"sh", "-c", "echo $$ > \"$0.part\"; mv \"$0.part\" \"$0\"; exec sleep 30",
                                              record.string()});
  ASSERT_TRUE(started.ok()) << started.error();
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(milliseconds(10));
  pid_t pid = 0;
  std::ifstream(record) >> pid;
  ASSERT_GT(pid, 0);
  // has_died also counts zombies, so this rules out a program that has ended but is not yet
  // reaped.
  EXPECT_FALSE(has_died(pid)) << "the program did not keep running";
  ::kill(pid, SIGKILL);
  // A detached program that is killed must be reaped just like one that exits by itself.
  for (int i = 0; i < 500 && !is_gone(pid); ++i) std::this_thread::sleep_for(milliseconds(10));
  EXPECT_TRUE(is_gone(pid)) << "the killed program was left as a zombie";
}

}  // namespace
}  // namespace sevanto::process
