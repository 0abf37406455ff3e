/*
 * Checks how a system errno becomes an error with a kind and a readable sentence. One table drives
 * both functions, so the kind from error_kind_from_errno and the one stored by errno_error cannot
 * drift apart. A second test compares complete messages with fixed text.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace sevanto {
namespace {

// Several errno values share one kind, and values outside the mapping, including 0 and -1, fall
// back to kOther instead of failing. A new mapping needs its row here.
TEST(ErrnoErrorTest, EveryMappedErrnoHasItsKind) {
  const struct {
    int errnum;
    ErrorKind kind;
  } cases[] = {
      {ENOENT, ErrorKind::kNotFound},
      {ENOTDIR, ErrorKind::kNotFound},
      {ESRCH, ErrorKind::kNotFound},
      {ENODEV, ErrorKind::kNotFound},
      {ENXIO, ErrorKind::kNotFound},
      {EACCES, ErrorKind::kPermission},
      {EPERM, ErrorKind::kPermission},
      {EROFS, ErrorKind::kPermission},
      {ENOSPC, ErrorKind::kDisk},
      {EDQUOT, ErrorKind::kDisk},
      {EIO, ErrorKind::kDisk},
      {EFBIG, ErrorKind::kDisk},
      {EMFILE, ErrorKind::kDisk},
      {ENFILE, ErrorKind::kDisk},
      {EEXIST, ErrorKind::kDisk},
      {ENOTEMPTY, ErrorKind::kDisk},
      {EXDEV, ErrorKind::kDisk},
      {EINVAL, ErrorKind::kInvalidArgument},
      {EISDIR, ErrorKind::kInvalidArgument},
      {ENAMETOOLONG, ErrorKind::kInvalidArgument},
      {ELOOP, ErrorKind::kInvalidArgument},
      {E2BIG, ErrorKind::kInvalidArgument},
      {ETIMEDOUT, ErrorKind::kTimeout},
      {ECANCELED, ErrorKind::kCancelled},
      {EINTR, ErrorKind::kCancelled},
      {ECONNREFUSED, ErrorKind::kNetwork},
      {ECONNRESET, ErrorKind::kNetwork},
      {ECONNABORTED, ErrorKind::kNetwork},
      {ENETDOWN, ErrorKind::kNetwork},
      {ENETUNREACH, ErrorKind::kNetwork},
      {EHOSTUNREACH, ErrorKind::kNetwork},
      {EPIPE, ErrorKind::kNetwork},
      // Anything else has no kind of its own.
      {EAGAIN, ErrorKind::kOther},
      {EBADF, ErrorKind::kOther},
      {ENOMEM, ErrorKind::kOther},
      {0, ErrorKind::kOther},
      {-1, ErrorKind::kOther},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errnum);
    EXPECT_EQ(error_kind_from_errno(c.errnum), c.kind);
    const Error error = errno_error("Unable to write device-id.json", c.errnum);
    EXPECT_EQ(error.kind, c.kind);
    // The expected reason comes from strerror, so this check follows the system's own wording. The
    // function adds the colon and the full stop, so callers pass the text without either.
    EXPECT_EQ(error.message, "Unable to write device-id.json: " + std::string(std::strerror(c.errnum)) + ".");
  }
}

// These are the literal English texts of the C library, so a change in punctuation or order shows
// up here.
TEST(ErrnoErrorTest, NamesTheThingAndTheSystemsReason) {
  EXPECT_EQ(errno_error("Unable to write device-id.json", EACCES).message,
            "Unable to write device-id.json: Permission denied.");
  EXPECT_EQ(errno_error("Unable to read selected-model.txt", ENOENT).message,
            "Unable to read selected-model.txt: No such file or directory.");
}

}  // namespace
}  // namespace sevanto
