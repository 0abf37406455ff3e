/*
 * Opens a library with dlopen and looks up its entry points with dlsym, turning a null from either
 * into a kNotStarted failure that names the library.
 */
#include "core/shared_library.h"

#include <dlfcn.h>

#include <string>

namespace sevanto {

Result<SharedLibrary> SharedLibrary::open(const char* soname) {
  void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may answer null, which must not be appended to a std::string.
    const char* why = ::dlerror();
    return fail(ErrorKind::kNotStarted,
                std::string("Unable to load ") + soname + ": " + (why != nullptr ? why : "unknown error"));
  }
  return SharedLibrary(soname, handle);
}

Result<void*> SharedLibrary::symbol(const char* name) const {
  ::dlerror();
  void* found = ::dlsym(handle_, name);
  if (found == nullptr) return fail(ErrorKind::kNotStarted, std::string("Unable to find ") + name + " in " + soname_);
  return found;
}

}  // namespace sevanto
