/*
 * Drops what each write accepted from the front of the view until nothing is left, so empty input
 * succeeds without a system call.
 */
#include "paths/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace sevanto::paths {

Result<void> write_all(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno_error(what, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace sevanto::paths
