/*
 * Replays a partial file through SHA-256, giving a digest state and byte count that later data can
 * be added to.
 */
#include "model_download/partial_prefix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace sevanto::model_download {

PartialPrefix hash_partial_prefix(const std::filesystem::path& path) {
  PartialPrefix prefix;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return prefix;
  struct stat info {};
  // Checks the opened descriptor, not the path, so the file tested is the one read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return prefix;
  }
  std::vector<char> buffer(std::size_t{1} << 20);
  while (true) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      std::error_code ignored;
      // Removed so that a later attempt starts from zero, not from bytes that cannot be read back.
      std::filesystem::remove(path, ignored);
      return PartialPrefix{};
    }
    if (got == 0) break;
    prefix.digest.update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    prefix.bytes += static_cast<std::uint64_t>(got);
  }
  ::close(fd);
  return prefix;
}

}  // namespace sevanto::model_download
