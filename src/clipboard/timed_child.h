// Runs a helper program with a time limit, the way the paste keystroke tool
// is run: started from an argument vector (never through a shell), its
// standard streams inherited, its status polled, and killed at the limit.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/result.h"

namespace sevanto::clipboard {

enum class ChildEnd {
  kSucceeded,  // exited with status 0
  kFailed,     // exited with another status, or ended by a signal
  kTimedOut,   // still running at the limit: killed (SIGKILL) and reaped
};

// Starts argv[0] (looked up on PATH) with `argv`, checks at once whether it
// has ended and then every `poll` until `limit` has passed since the start.
// Fails with the system's error text when the program cannot be started or
// its status cannot be queried (the child is then left as it is). Blocks the
// calling thread; thread-safe. Precondition: argv is not empty.
Result<ChildEnd> run_with_time_limit(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                                     std::chrono::milliseconds poll);

}  // namespace sevanto::clipboard
