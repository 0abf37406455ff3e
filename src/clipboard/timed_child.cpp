/*
 * Spawns the child, then loops over a non-blocking status query, a deadline check and a sleep. The
 * query comes first in each round, so a child that has already ended is reported by its exit
 * status even when the limit has passed.
 */
#include "clipboard/timed_child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace sevanto::clipboard {

Result<ChildEnd> run_with_time_limit(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                                     std::chrono::milliseconds poll) {
  std::vector<char*> args;
  // The pointers borrow the strings of `argv`, which must stay unchanged until the spawn call
  // returns.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ); error != 0) {
    return fail(std::strerror(error));
  }
  const auto started = std::chrono::steady_clock::now();
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (ended == pid) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::kSucceeded : ChildEnd::kFailed;
    }
    if (std::chrono::steady_clock::now() - started >= limit) {
      kill(pid, SIGKILL);
      // The blocking wait collects the killed child so no zombie remains; a signal that interrupts
      // it only restarts it.
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return ChildEnd::kTimedOut;
    }
    // The sleep is not shortened near the deadline: with a limit of 100 ms and a poll of 30 ms,
    // the kill comes at about 120 ms.
    std::this_thread::sleep_for(poll);
  }
}

}  // namespace sevanto::clipboard
