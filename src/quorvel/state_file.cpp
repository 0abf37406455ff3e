#include "quorvel/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sevanto::quorvel {
namespace {

Error read_error(const std::filesystem::path& path, int error) {
  return errno_error("Unable to read " + path.filename().string(), error);
}

Result<std::string> read_regular_file(const std::filesystem::path& path, std::size_t cap, bool truncate) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return read_error(path, errno);
  struct stat metadata {};
  if (::fstat(fd, &metadata) != 0) {
    const int error = errno;
    ::close(fd);
    return read_error(path, error);
  }
  if (!S_ISREG(metadata.st_mode)) {
    ::close(fd);
    return fail(ErrorKind::kInvalidArgument,
                "Unable to read " + path.filename().string() + ": it is not a regular file.");
  }
  // /proc and /sys files report a size of 0, so the size is learnt by reading.
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return read_error(path, error);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > cap) {
      ::close(fd);
      if (truncate) {
        content.resize(cap);
        return content;
      }
      return fail(ErrorKind::kInvalidArgument, "Unable to read " + path.filename().string() + ": it is larger than " +
                                                   std::to_string(cap) + " bytes.");
    }
  }
  ::close(fd);
  return content;
}

}  // namespace

Result<std::string> read_state_file(const std::filesystem::path& path, std::size_t cap) {
  return read_regular_file(path, cap, false);
}

Result<std::string> read_state_file_prefix(const std::filesystem::path& path, std::size_t cap) {
  return read_regular_file(path, cap, true);
}

}  // namespace sevanto::quorvel
