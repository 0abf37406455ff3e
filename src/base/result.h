// Errors are values: a Result holds either the value or an Error, which is a
// kind (what sort of failure, for code that must tell them apart) and the text
// meant for the person reading it. Nothing in the core throws across a module
// border.
#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace sevanto {

// A small closed set; the message, not the kind, is what the user reads.
enum class ErrorKind {
  kOther,            // anything without a kind of its own
  kInvalidArgument,  // the caller passed something unusable
  kNotFound,         // a file, device, model or name that does not exist
  kPermission,       // the system refused access
  kDisk,             // reading or writing storage failed (full, I/O error)
  kNetwork,          // a transfer or connection failed
  kCancelled,        // the work was cancelled (quitting, or on request)
  kTimeout,          // a time limit ran out
  kIntegrity,        // content that is damaged or does not match its digest
  kNotStarted,       // a program or engine runtime is missing or could not be started
  kDisconnected,     // a device vanished while in use (a microphone unplugged mid-recording)
};

struct Error {
  std::string message;  // English, shown to the user unchanged
  ErrorKind kind = ErrorKind::kOther;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  // Anything T can be made from (a text for a JSON value, say).
  template <class U>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Error> && !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}  // NOLINT
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { assert(ok()); return std::get<0>(state_); }
  const T& value() const& { assert(ok()); return std::get<0>(state_); }
  T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const std::string& error() const { assert(!ok()); return std::get<1>(state_).message; }
  ErrorKind error_kind() const { assert(!ok()); return std::get<1>(state_).kind; }
  // The whole Error, to pass it on unchanged.
  const Error& failure() const { assert(!ok()); return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}  // NOLINT

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { assert(failed_); return error_.message; }
  ErrorKind error_kind() const { assert(failed_); return error_.kind; }
  const Error& failure() const { assert(failed_); return error_; }

 private:
  Error error_;
  bool failed_ = false;
};

inline Error fail(std::string message) { return Error{std::move(message), ErrorKind::kOther}; }
inline Error fail(ErrorKind kind, std::string message) { return Error{std::move(message), kind}; }

// The kind of an errno value (ENOENT -> kNotFound, EACCES -> kPermission,
// ENOSPC -> kDisk, ...). The one place that maps OS error codes.
ErrorKind error_kind_from_errno(int errnum);

// "{what}: {strerror(errnum)}." with the kind from errnum, e.g.
// errno_error("Unable to write device-id.json", EACCES) ->
// "Unable to write device-id.json: Permission denied."
Error errno_error(const std::string& what, int errnum);

}  // namespace sevanto
