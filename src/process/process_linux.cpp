#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <thread>

#include "process/process_runner.h"
#include "process/program_search.h"

extern char** environ;

namespace sevanto::process {
namespace {

using Clock = std::chrono::steady_clock;

// Without a pidfd (kernels before 5.3) the program's status is asked this
// often; a finer step costs wake-ups, a coarser one delays every run's end.
constexpr std::chrono::milliseconds kStatusPoll{10};
// Once the program has ended and its group is killed, how long to wait for
// its pipes to close. A process that left the group (setsid) can hold them
// open for ever; what it writes after this is lost.
constexpr std::chrono::milliseconds kDrainLimit{100};
constexpr std::size_t kReadChunk = 64 * 1024;

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void assign(int fd) {
    reset();
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

Error start_error(const std::string& what, int errnum) { return errno_error("Unable to start " + what, errnum); }

// Both ends close on exec: the child gets its end through dup2 alone, and no
// other program started meanwhile from another thread inherits either end
// (which would keep the pipe open after our program ended).
Result<void> open_pipe(const std::string& name, FileDescriptor& read_end, FileDescriptor& write_end) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return start_error(name, errno);
  read_end.assign(fds[0]);
  write_end.assign(fds[1]);
  if (::fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0) return start_error(name, errno);
  return {};
}

Result<std::filesystem::path> resolve_program(const std::vector<std::string>& argv) {
  if (argv.empty()) return fail(ErrorKind::kInvalidArgument, "Unable to start a program: the argument list is empty.");
  const std::string& name = argv[0];
  if (name.find('/') != std::string::npos) return std::filesystem::path(name);
  if (name.empty()) return fail(ErrorKind::kInvalidArgument, "Unable to start a program: its name is empty.");
  std::optional<std::filesystem::path> found = find_program(name);
  if (!found) return fail(ErrorKind::kNotFound, "Unable to start " + name + ": not found on PATH.");
  return *found;
}

// Starts `program` in a process group of its own (its pid is the group's
// id), standard input from /dev/null, standard output and error onto the
// given descriptors (-1: ours), default signal handling and no blocked
// signals, and no other descriptor of ours.
Result<pid_t> spawn(const std::filesystem::path& program, const std::vector<std::string>& argv, int output_fd,
                    int error_fd) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output_fd >= 0) posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
  if (error_fd >= 0) posix_spawn_file_actions_adddup2(&actions, error_fd, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // An ignored SIGPIPE (say) would otherwise be inherited through exec.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attributes, &all);

  pid_t pid = 0;
  // glibc's posix_spawn reports a failed exec as its result, not as a child
  // that exits with 127.
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return start_error(program.string(), spawned);
  return pid;
}

// A started child and its process group. Killed and reaped when destroyed
// unless reaped before, so no early return leaves one behind.
class ChildGroup {
 public:
  explicit ChildGroup(pid_t pid) : pid_(pid) {}
  ~ChildGroup() {
    if (reaped_) return;
    kill_group();
    reap();
  }
  ChildGroup(const ChildGroup&) = delete;
  ChildGroup& operator=(const ChildGroup&) = delete;

  pid_t pid() const { return pid_; }

  // Only while the child is not reaped: until then its pid, which is also
  // the group's id, cannot be given to another process.
  void kill_group() const { ::kill(-pid_, SIGKILL); }

  // Whether the child has ended, leaving it waitable.
  Result<bool> has_ended(const std::string& name) const {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno != EINTR) return errno_error("Unable to wait for " + name, errno);
    }
    return info.si_pid == pid_;
  }

  // Waits for the child to end and answers its wait status.
  int reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_;
  bool reaped_ = false;
};

// One output pipe of the child, read into `text` up to `cap` bytes.
class Capture {
 public:
  Capture(FileDescriptor& fd, std::size_t cap, std::string& text, bool& truncated)
      : fd_(fd), cap_(cap), text_(text), truncated_(truncated) {}

  bool is_open() const { return fd_.is_open(); }
  int fd() const { return fd_.get(); }

  // Reads what is there; closes the pipe at its end or on an error.
  void read_some() {
    char buffer[kReadChunk];
    const ssize_t got = ::read(fd_.get(), buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
      fd_.reset();
      return;
    }
    const std::size_t room = cap_ - std::min(cap_, text_.size());
    const std::size_t kept = std::min(room, static_cast<std::size_t>(got));
    text_.append(buffer, kept);
    if (kept < static_cast<std::size_t>(got)) truncated_ = true;
  }

 private:
  FileDescriptor& fd_;
  std::size_t cap_;
  std::string& text_;
  bool& truncated_;
};

// Milliseconds for poll() until `when`, rounded up so a wake-up never comes
// early and spins.
int milliseconds_until(Clock::time_point when) {
  const auto left = when - Clock::now();
  if (left <= Clock::duration::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

int earlier_timeout(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

class LinuxProcessRunner final : public ProcessRunner {
 public:
  Result<ProcessOutcome> run(const std::vector<std::string>& argv, const RunOptions& options) override {
    Result<std::filesystem::path> program = resolve_program(argv);
    if (!program) return program.failure();
    const std::string& name = argv[0];
    if (options.cancellation.is_cancelled()) return cancelled(name);

    FileDescriptor output_read, output_write, error_read, error_write;
    if (Result<void> opened = open_pipe(name, output_read, output_write); !opened) return opened.failure();
    if (Result<void> opened = open_pipe(name, error_read, error_write); !opened) return opened.failure();
    // Written by a cancellation to wake the wait below.
    FileDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.is_open()) return start_error(name, errno);

    Result<pid_t> pid = spawn(*program, argv, output_write.get(), error_write.get());
    if (!pid) return pid.failure();
    ChildGroup child(*pid);
    output_write.reset();
    error_write.reset();

    // Declared after `wake`, so it is gone (and its callback finished)
    // before the descriptor closes.
    CancellationRegistration registration = options.cancellation.on_cancel([fd = wake.get()] {
      const std::uint64_t one = 1;
      [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
    });

    ProcessOutcome outcome;
    Capture output(output_read, options.output_cap, outcome.standard_output, outcome.standard_output_truncated);
    Capture error(error_read, options.output_cap, outcome.standard_error, outcome.standard_error_truncated);
    Result<Stop> stop = wait(child, name, options, wake, output, error);
    if (!stop) return stop.failure();

    const int status = child.reap();
    if (*stop == Stop::kCancelled) return cancelled(name);
    outcome.timed_out = *stop == Stop::kTimedOut;
    if (WIFEXITED(status)) {
      outcome.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      outcome.signal = WTERMSIG(status);
      outcome.core_dumped = WCOREDUMP(status) != 0;
    }
    return outcome;
  }

  Result<void> start_detached(const std::vector<std::string>& argv) override {
    Result<std::filesystem::path> program = resolve_program(argv);
    if (!program) return program.failure();
    Result<pid_t> pid = spawn(*program, argv, -1, -1);
    if (!pid) return pid.failure();
    // A thread that only waits keeps the program our child (GLib's double
    // fork would need fork() in this multi-threaded process) and reaps it
    // whenever it ends.
    try {
      std::thread([pid = *pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
      }).detach();
    } catch (const std::system_error&) {
      // No thread to spare: the program still runs, and stays a zombie
      // after it ends until we exit.
    }
    return {};
  }

 private:
  enum class Stop { kNone, kTimedOut, kCancelled };

  static Error cancelled(const std::string& name) {
    return fail(ErrorKind::kCancelled, "Stopped " + name + ": the work was cancelled.");
  }

  // Reads both pipes until the child has ended and they are closed; kills
  // the group at the time limit, on cancellation, and as soon as the child
  // has ended. Leaves the child to be reaped.
  static Result<Stop> wait(const ChildGroup& child, const std::string& name, const RunOptions& options,
                           const FileDescriptor& wake, Capture& output, Capture& error) {
    // Through syscall(): glibc 2.36's <sys/pidfd.h> lacks C++ linkage.
    FileDescriptor pidfd(static_cast<int>(::syscall(SYS_pidfd_open, child.pid(), 0)));
    std::optional<Clock::time_point> deadline;
    if (options.time_limit) deadline = Clock::now() + *options.time_limit;
    Stop stop = Stop::kNone;
    bool ended = false;
    Clock::time_point drain_deadline;

    for (;;) {
      if (!ended) {
        Result<bool> has_ended = child.has_ended(name);
        if (!has_ended) return has_ended.failure();
        if (*has_ended) {
          ended = true;
          // Helpers it left behind would otherwise hold the pipes open.
          child.kill_group();
          drain_deadline = Clock::now() + kDrainLimit;
        }
      }
      if (ended && !output.is_open() && !error.is_open()) return stop;
      if (ended && Clock::now() >= drain_deadline) return stop;
      if (!ended && stop == Stop::kNone) {
        if (options.cancellation.is_cancelled()) {
          stop = Stop::kCancelled;
          child.kill_group();
        } else if (deadline && Clock::now() >= *deadline) {
          stop = Stop::kTimedOut;
          child.kill_group();
        }
      }

      std::vector<pollfd> watched;
      if (output.is_open()) watched.push_back({output.fd(), POLLIN, 0});
      if (error.is_open()) watched.push_back({error.fd(), POLLIN, 0});
      int timeout = -1;
      if (ended) {
        timeout = milliseconds_until(drain_deadline);
      } else {
        // Both stay readable once they fire, so they are watched only
        // until they have been acted on.
        if (pidfd.is_open()) {
          watched.push_back({pidfd.get(), POLLIN, 0});
        } else {
          timeout = static_cast<int>(kStatusPoll.count());
        }
        if (stop == Stop::kNone) {
          watched.push_back({wake.get(), POLLIN, 0});
          if (deadline) timeout = earlier_timeout(timeout, milliseconds_until(*deadline));
        }
      }
      if (::poll(watched.data(), watched.size(), timeout) < 0) {
        if (errno == EINTR) continue;
        return errno_error("Unable to wait for " + name, errno);
      }
      for (const pollfd& entry : watched) {
        if (entry.revents == 0) continue;
        if (output.is_open() && entry.fd == output.fd()) output.read_some();
        if (error.is_open() && entry.fd == error.fd()) error.read_some();
      }
    }
  }
};

}  // namespace

std::unique_ptr<ProcessRunner> new_process_runner() { return std::make_unique<LinuxProcessRunner>(); }

}  // namespace sevanto::process
