/*
 * Computes SHA-256 digests of memory and of files, and compares digests in hexadecimal form.
 * file_sha256 feeds the hasher piece by piece, so memory use does not grow with the file.
 */
#include "quorvel/file_digest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "digest/sha256.h"
#include "paths/text.h"

namespace sevanto::quorvel {

std::string sha256_hex(std::string_view bytes) {
  return digest::Sha256::hex_of(bytes);
}

bool same_digest(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z, so the result does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

Result<std::string> file_sha256(const std::filesystem::path& path, const CancellationToken& cancellation) {
  const std::string name = paths::path_to_text(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno_error("Unable to read " + name, errno);
  digest::Sha256 hasher;
  std::vector<char> buffer(std::size_t{1} << 20);
  for (;;) {
    // Checked before each read, so a cancelled call starts no further piece.
    if (cancellation.is_cancelled()) {
      ::close(fd);
      return fail(ErrorKind::kCancelled, "Stopped reading " + name + ": the work was cancelled.");
    }
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    // A signal interrupted the read before it delivered data; trying again loses nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved first because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return errno_error("Unable to read " + name, error);
    }
    if (got == 0) break;
    hasher.update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  ::close(fd);
  return hasher.finish_hex();
}

}  // namespace sevanto::quorvel
