/*
 * Sorts errno values into the coarse error kinds and builds the message that goes with them.
 */
#include "base/result.h"

#include <cerrno>
#include <cstring>

namespace sevanto {

ErrorKind error_kind_from_errno(int errnum) {
  switch (errnum) {
    case ENOENT:
    case ENOTDIR:
    case ESRCH:
    case ENODEV:
    case ENXIO: return ErrorKind::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorKind::kPermission;
    // Descriptor limits and name collisions land here too, so kDisk alone does not prove a full or
    // failing disk.
    case ENOSPC:
    case EDQUOT:
    case EIO:
    case EFBIG:
    case EMFILE:
    case ENFILE:
    case EEXIST:
    case ENOTEMPTY:
    case EXDEV: return ErrorKind::kDisk;
    case EINVAL:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case E2BIG: return ErrorKind::kInvalidArgument;
    case ETIMEDOUT: return ErrorKind::kTimeout;
    case ECANCELED:
    case EINTR: return ErrorKind::kCancelled;
    case ECONNREFUSED:
    case ECONNRESET:
    case ECONNABORTED:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EPIPE: return ErrorKind::kNetwork;
    // Takes every unlisted value, 0 included.
    default: return ErrorKind::kOther;
  }
}

// Takes the error number as an argument, so callers can save errno before cleanup calls change it.
Error errno_error(const std::string& what, int errnum) {
  return Error{what + ": " + std::strerror(errnum) + ".", error_kind_from_errno(errnum)};
}

}  // namespace sevanto
