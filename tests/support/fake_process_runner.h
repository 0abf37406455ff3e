// A ProcessRunner for tests of the modules that start programs: it starts
// nothing, answers what the test scripted, and records every argument vector
// it was given. Thread-safe.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "process/process_runner.h"

namespace sevanto::testing {

class FakeProcessRunner final : public process::ProcessRunner {
 public:
  struct Run {
    std::vector<std::string> argv;
    process::RunOptions options;
  };

  // An outcome of a program that exited with `status`.
  static process::ProcessOutcome exited(int status, std::string output = "", std::string error = "") {
    process::ProcessOutcome outcome;
    outcome.exit_status = status;
    outcome.standard_output = std::move(output);
    outcome.standard_error = std::move(error);
    return outcome;
  }

  // An outcome of a program killed at its time limit.
  static process::ProcessOutcome timed_out() {
    process::ProcessOutcome outcome;
    outcome.signal = 9;  // SIGKILL
    outcome.timed_out = true;
    return outcome;
  }

  // The answers of the next calls, in order. Unscripted runs answer
  // exited(0) and unscripted starts succeed.
  void script_run(Result<process::ProcessOutcome> answer) {
    std::lock_guard lock(mutex_);
    run_answers_.push_back(std::move(answer));
  }
  void script_start(Result<void> answer) {
    std::lock_guard lock(mutex_);
    start_answers_.push_back(std::move(answer));
  }

  // Like the real runner, a run whose token is already cancelled fails with
  // kCancelled (it is still recorded, and uses up no scripted answer).
  Result<process::ProcessOutcome> run(const std::vector<std::string>& argv,
                                      const process::RunOptions& options) override {
    std::lock_guard lock(mutex_);
    runs_.push_back({argv, options});
    if (options.cancellation.is_cancelled()) {
      return fail(ErrorKind::kCancelled, "Stopped " + argv.at(0) + ": the work was cancelled.");
    }
    if (run_answers_.empty()) return exited(0);
    Result<process::ProcessOutcome> answer = std::move(run_answers_.front());
    run_answers_.pop_front();
    return answer;
  }

  Result<void> start_detached(const std::vector<std::string>& argv) override {
    std::lock_guard lock(mutex_);
    started_.push_back(argv);
    if (start_answers_.empty()) return {};
    Result<void> answer = std::move(start_answers_.front());
    start_answers_.pop_front();
    return answer;
  }

  std::vector<Run> runs() const {
    std::lock_guard lock(mutex_);
    return runs_;
  }
  std::vector<std::vector<std::string>> started() const {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  mutable std::mutex mutex_;
  std::deque<Result<process::ProcessOutcome>> run_answers_;
  std::deque<Result<void>> start_answers_;
  std::vector<Run> runs_;
  std::vector<std::vector<std::string>> started_;
};

}  // namespace sevanto::testing
