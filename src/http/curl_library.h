// libcurl, opened with the first request rather than at start-up: with its
// TLS stack it is among the largest libraries the application uses, and
// many runs send no request for minutes. Internal to the HTTP client.
#pragma once

#include <curl/curl.h>

#include "base/result.h"

namespace sevanto::http::curl_internal {

// Every libcurl entry point the client calls.
#define SEVANTO_CURL_ENTRY_POINTS(X) \
  X(curl_global_init)                \
  X(curl_free)                       \
  X(curl_easy_init)                  \
  X(curl_easy_cleanup)               \
  X(curl_easy_setopt)                \
  X(curl_easy_getinfo)               \
  X(curl_easy_pause)                 \
  X(curl_easy_strerror)              \
  X(curl_slist_append)               \
  X(curl_slist_free_all)             \
  X(curl_multi_init)                 \
  X(curl_multi_cleanup)              \
  X(curl_multi_add_handle)           \
  X(curl_multi_remove_handle)        \
  X(curl_multi_perform)              \
  X(curl_multi_poll)                 \
  X(curl_multi_wakeup)               \
  X(curl_multi_info_read)            \
  X(curl_multi_strerror)             \
  X(curl_url)                        \
  X(curl_url_cleanup)                \
  X(curl_url_get)                    \
  X(curl_url_set)

// Each member has the type of the function of the same name in libcurl's
// header, so a call through it is checked as a direct call would be.
struct CurlLibrary {
#define SEVANTO_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  SEVANTO_CURL_ENTRY_POINTS(SEVANTO_CURL_MEMBER)
#undef SEVANTO_CURL_MEMBER
};

// libcurl, opened and globally initialised by the first call (on any
// thread); every later call answers the same, failure included ("Unable to
// load libcurl.so.4: ...").
Result<const CurlLibrary*> curl_library();

}  // namespace sevanto::http::curl_internal
