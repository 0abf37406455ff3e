/*
 * Opens libcurl and fills the table of its entry points, giving up at the first one that does not
 * resolve, so a table handed out has every member set.
 */
#include "http/curl_library.h"

#include "core/shared_library.h"

namespace sevanto::http::curl_internal {
namespace {

Result<CurlLibrary> load() {
  Result<SharedLibrary> library = SharedLibrary::open(SEVANTO_LIBCURL_SONAME);
  if (!library) return library.failure();
  CurlLibrary curl;
#define SEVANTO_CURL_RESOLVE(name) \
  if (Result<void> found = library->resolve(#name, curl.name); !found) return found.failure();
  SEVANTO_CURL_ENTRY_POINTS(SEVANTO_CURL_RESOLVE)
#undef SEVANTO_CURL_RESOLVE
  curl.curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl;
}

}  // namespace

Result<const CurlLibrary*> curl_library() {
  // The language runs this initialiser once and makes concurrent first callers wait for it.
  static const Result<CurlLibrary> loaded = load();
  if (!loaded) return loaded.failure();
  return &loaded.value();
}

}  // namespace sevanto::http::curl_internal
