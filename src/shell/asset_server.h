// Answers the web views' requests for our own scheme from the embedded asset
// table. Portable: the GTK glue in web_context_linux.cpp only copies the
// answer into a WebKit response. Thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sevanto::shell {

struct SchemeResponse {
  int status = 200;
  std::string reason;  // "OK", "Not Found", ...
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// The answer for a URI such as "sevanto://localhost/assets/index-x.js".
// Every answer carries the content-security policy; a URI outside our origin
// or a path without an asset answers 404, a damaged asset 500.
SchemeResponse serve_app_request(std::string_view uri);

// "sevanto://localhost/index.html" for a page path such as "index.html"; in a
// development build (SEVANTO_DEV_SERVER, scripts/dev only) the page on the
// configuration's development server instead.
std::string app_page_url(std::string_view page);

// Whether a URI belongs to our own origin (scheme and host exactly), or in a
// development build to the development server's.
bool is_app_origin_uri(std::string_view uri);

// Whether a URI is a blob: URL that one of our own pages made.
bool is_app_blob_uri(std::string_view uri);

}  // namespace sevanto::shell
