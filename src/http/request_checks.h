// What the HTTP client refuses to send, checked before a transfer starts,
// and the one URL parser the core uses for addresses (libcurl's own, so a
// check and the transfer never read a URL differently). Pure functions,
// thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "http/http_request.h"

namespace sevanto::http {

// Succeeds for an absolute https URL, and for an http URL whose host is
// "localhost", "127.0.0.1" or "[::1]" when `allow_loopback_http`. Fails with
// kInvalidArgument: "Refusing to request {url}: {why}."
Result<void> check_request_url(std::string_view url, bool allow_loopback_http);

// Succeeds for a header whose name is an HTTP token and whose value holds no
// control character but tab (a CR or LF would start a header of its own).
// Fails with kInvalidArgument: "Refusing to send the header {name}: {why}."
Result<void> check_header(const HttpHeader& header);

// The host of an absolute URL as written in it ("downloads.example.org",
// "127.0.0.1", "[::1]"), without user information or port; empty when the URL
// cannot be parsed.
std::string url_host(std::string_view url);

}  // namespace sevanto::http
