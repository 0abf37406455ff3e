// Child programs: run one to its end with its output captured, or start one
// and leave it running. A program is always started from an argument vector,
// never through a shell: argv[0] names the program, and one without a slash
// is looked up on PATH with find_program (empty and relative entries
// skipped). The program runs in a process group of its own, with standard
// input from /dev/null and no other descriptor of ours.
//
// Everything here is thread-safe: several threads may run programs through
// one runner at the same time.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/cancellation.h"

namespace sevanto::process {

struct RunOptions {
  // When the program has run this long, its whole process group is killed
  // (SIGKILL), so helpers it started die with it; the outcome then says
  // timed_out. Default: none, the run lasts as long as the program.
  std::optional<std::chrono::milliseconds> time_limit;

  // Bytes kept of standard output, and again of standard error. Later bytes
  // are still read (the program never blocks on a full pipe) but dropped,
  // and the outcome says the stream was truncated. Default 8 MiB: a run
  // holds at most twice this in memory.
  std::size_t output_cap = std::size_t{8} << 20;

  // Cancelling it kills the whole process group, and run() then fails with
  // kCancelled. Default: never cancelled.
  CancellationToken cancellation;
};

// How a program that was started ended. Exactly one of exit_status and
// signal is set.
struct ProcessOutcome {
  std::optional<int> exit_status;  // it exited by itself with this status
  std::optional<int> signal;       // a signal ended it (SIGKILL after a time-out)
  bool core_dumped = false;        // with signal: a core file was written
  // The time limit ran out before the program ended, and its group was
  // killed. exit_status or signal still say how it ended: normally SIGKILL,
  // an exit status when it exited at the very moment of the kill.
  bool timed_out = false;

  std::string standard_output;             // at most RunOptions::output_cap bytes
  std::string standard_error;              // likewise
  bool standard_output_truncated = false;  // bytes past the cap were dropped
  bool standard_error_truncated = false;

  // Exited by itself, within its time limit, with status 0.
  bool succeeded() const { return !timed_out && exit_status == 0; }
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Runs argv[0] with `argv` and waits until it has ended. When the program
  // itself has ended, whatever is still in its group is killed and the run
  // finishes once the output pipes close (or after a short grace, should a
  // process that left the group hold them): a leftover helper never keeps
  // the caller waiting. The program is killed and reaped on every path out,
  // so no child and no zombie outlives the call. Blocks the calling thread.
  //
  // Answers the outcome however the program ended, also when it failed or
  // timed out. Fails with:
  // - kInvalidArgument, "Unable to start a program: the argument list is
  //   empty." when argv is empty, or "Unable to start a program: its name
  //   is empty." when argv[0] is;
  // - kNotFound, "Unable to start {argv[0]}: not found on PATH." when a name
  //   without a slash is not an executable file in an absolute PATH entry;
  // - "Unable to start {path}: {system's text}." with the kind of the error
  //   when the program cannot be started (a path that does not exist:
  //   kNotFound; not executable: kPermission);
  // - kCancelled, "Stopped {argv[0]}: the work was cancelled." when
  //   options.cancellation was cancelled before the program ended (when it
  //   already was at the call, the program is not started at all);
  // - "Unable to wait for {argv[0]}: {system's text}." when the system
  //   refuses to report on the child (it is then killed and reaped).
  virtual Result<ProcessOutcome> run(const std::vector<std::string>& argv, const RunOptions& options) = 0;

  // Starts argv[0] with `argv` and returns as soon as it runs; the program
  // inherits our standard output and error. It is reaped when it ends, so
  // it never lingers as a zombie, and it is neither killed nor waited for.
  // Fails with the texts and kinds of run() when it cannot be started.
  virtual Result<void> start_detached(const std::vector<std::string>& argv) = 0;
};

// A runner of real child processes; the caller owns it. The application
// makes one at start-up and hands it to every module that starts programs,
// so tests can hand them another.
std::unique_ptr<ProcessRunner> new_process_runner();

}  // namespace sevanto::process
