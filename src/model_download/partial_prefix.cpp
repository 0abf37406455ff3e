#include "model_download/partial_prefix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace sevanto::model_download {

PartialPrefix hash_partial_prefix(const std::filesystem::path& path) {
  PartialPrefix prefix;
  crypto_hash_sha256_init(&prefix.digest);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return prefix;
  std::vector<unsigned char> buffer(std::size_t{1} << 20);
  while (true) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      PartialPrefix empty;
      crypto_hash_sha256_init(&empty.digest);
      return empty;
    }
    if (got == 0) break;
    crypto_hash_sha256_update(&prefix.digest, buffer.data(), static_cast<unsigned long long>(got));
    prefix.bytes += static_cast<std::uint64_t>(got);
  }
  ::close(fd);
  return prefix;
}

}  // namespace sevanto::model_download
