#include "paths/small_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "paths/write_all.h"

namespace sevanto::paths {
namespace {

std::string file_name(const std::filesystem::path& path) { return path.filename().string(); }

Error read_error(const std::filesystem::path& path, int error) {
  return errno_error("Unable to read " + file_name(path), error);
}

Error write_error(const std::filesystem::path& path, int error) {
  return errno_error("Unable to write " + file_name(path), error);
}

std::string random_part() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string part(12, '0');
  for (char& c : part) c = kDigits[generator() % 16];
  return part;
}

// Opens a new, unique temporary file beside `target`.
Result<std::pair<int, std::filesystem::path>> create_temporary(const std::filesystem::path& target, mode_t mode) {
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path temporary = target;
    temporary.replace_filename(target.stem().native() + "." + random_part() + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return std::make_pair(fd, std::move(temporary));
    if (errno != EEXIST || attempt == 100) return write_error(target, errno);
  }
}

Result<void> write_and_sync(const std::filesystem::path& target, int fd, std::string_view bytes) {
  if (Result<void> written = write_all(fd, bytes, "Unable to write " + file_name(target)); !written) return written;
  if (::fsync(fd) != 0) return write_error(target, errno);
  return {};
}

}  // namespace

namespace {

Error too_large(const std::filesystem::path& path, std::size_t max_bytes) {
  return fail(ErrorKind::kInvalidArgument,
              "Unable to read " + file_name(path) + ": it is larger than " + std::to_string(max_bytes) + " bytes.");
}

// Reads the regular file at `path`: at most `max_bytes`, then either fails or
// (`keep_prefix`) answers what it has.
Result<std::string> read_regular_file(const std::filesystem::path& path, std::size_t max_bytes, bool keep_prefix) {
  // Non-blocking, so a named pipe in the file's place cannot hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return read_error(path, errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    return read_error(path, error);
  }
  if (S_ISDIR(status.st_mode)) {
    ::close(fd);
    return read_error(path, EISDIR);
  }
  // A pipe, a device (a link to /dev/zero) or a socket never ends, or ends
  // somewhere else than a state file would.
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return fail(ErrorKind::kInvalidArgument, "Unable to read " + file_name(path) + ": it is not a regular file.");
  }
  // /proc and /sys files report a size of 0: the size is learnt by reading,
  // and a file may grow while it is read.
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
    if (content.size() > max_bytes) {
      ::close(fd);
      if (!keep_prefix) return too_large(path, max_bytes);
      content.resize(max_bytes);
      return content;
    }
  }
  ::close(fd);
  return content;
}

}  // namespace

Result<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes) {
  return read_regular_file(path, max_bytes, false);
}

Result<std::string> read_file_prefix(const std::filesystem::path& path, std::size_t max_bytes) {
  return read_regular_file(path, max_bytes, true);
}

Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return errno_error("Unable to create the folder " + path.parent_path().string(), error.value());
  }
  auto created = create_temporary(path, mode);
  if (!created) return created.failure();
  const auto& [fd, temporary] = *created;
  Result<void> written = write_and_sync(path, fd, bytes);
  // A failed close can report a delayed write error, so it counts too.
  if (::close(fd) != 0 && written) written = write_error(path, errno);
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) written = write_error(path, errno);
  if (!written) ::unlink(temporary.c_str());
  return written;
}

Result<void> write_file_in_place(const std::filesystem::path& path, std::string_view bytes) {
  // Non-blocking, so a named pipe in the file's place can neither hold the
  // open nor take the bytes; the type is judged before anything is written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return write_error(path, errno);
  struct stat status {};
  Result<void> written;
  if (::fstat(fd, &status) != 0) {
    written = write_error(path, errno);
  } else if (!S_ISREG(status.st_mode)) {
    written = fail(ErrorKind::kInvalidArgument, "Unable to write " + file_name(path) + ": it is not a regular file.");
  } else if (::ftruncate(fd, 0) != 0) {
    written = write_error(path, errno);
  } else {
    written = write_and_sync(path, fd, bytes);
  }
  ::close(fd);
  return written;
}

}  // namespace sevanto::paths
