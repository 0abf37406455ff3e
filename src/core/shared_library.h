// A system library opened when a feature first needs it instead of by the
// dynamic loader before main(): every library mapped at start-up is paid for
// by every start, whether or not the feature behind it is used. The module
// that owns a library lists its entry points and resolves them into a table
// of typed pointers (see http/curl_library.h).
#pragma once

#include "base/result.h"

namespace sevanto {

class SharedLibrary {
 public:
  // Opens `soname` (its symbols bound at once, kept out of the global
  // namespace), or fails with "Unable to load {soname}: {loader's text}".
  // A library is never closed: it may have threads and exit handlers.
  static Result<SharedLibrary> open(const char* soname);

  // The address of the entry point `name`, or "Unable to find {name} in
  // {soname}".
  Result<void*> symbol(const char* name) const;

  // Sets `into` to the entry point `name`, typed as the caller declared it.
  template <class Function>
  Result<void> resolve(const char* name, Function*& into) const {
    Result<void*> found = symbol(name);
    if (!found) return found.failure();
    into = reinterpret_cast<Function*>(*found);
    return {};
  }

 private:
  SharedLibrary(const char* soname, void* handle) : soname_(soname), handle_(handle) {}

  const char* soname_;
  void* handle_;
};

}  // namespace sevanto
