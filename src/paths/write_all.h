// Writing a whole buffer to an open file descriptor. Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::paths {

// Writes every byte of `bytes` to `fd`, going on after short writes and
// writes a signal interrupted. Fails with errno_error(what, errno) of the
// write that failed ("Unable to write model.txt: No space left on device.");
// some bytes may then have been written. Leaves `fd` open either way.
Result<void> write_all(int fd, std::string_view bytes, const std::string& what);

}  // namespace sevanto::paths
