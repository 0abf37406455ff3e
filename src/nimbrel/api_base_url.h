// The Nimbrel API base URL the front end passes with each request, checked
// and cleaned before anything is sent. Pure; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::nimbrel {

inline constexpr std::string_view kHttpsRequiredText = "Nimbrel API URL must use HTTPS.";

// `base_url` trimmed of white space and of every trailing "/". Accepted when
// it begins with "https://" (lower case, as written), or with "http://" when
// its host is exactly "localhost" or "127.0.0.1", alone or with ":" and a
// port number (the development server). Anything else fails with
// kInvalidArgument and kHttpsRequiredText.
Result<std::string> validated_api_base_url(std::string_view base_url);

// The base URL a request is sent to, before validated_api_base_url: the one
// the front end passed. In test builds (SEVANTO_TEST_HOOKS) only, the
// environment variable SEVANTO_TEST_NIMBREL_API_URL, when set and not empty,
// takes its place, so end-to-end tests reach a loopback service although
// the page carries the address it was built with.
std::string effective_api_base_url(std::string_view page_base_url);

}  // namespace sevanto::nimbrel
