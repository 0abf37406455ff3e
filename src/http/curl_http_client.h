// The HttpClient of the running application, on libcurl: one thread runs a
// curl multi loop for every transfer of the process, so a transfer holds no
// thread while it waits on the network. Build one per process. libcurl is
// loaded with the first transfer; when it cannot be, every transfer ends
// with kUnavailable and the loader's text.
#pragma once

#include <memory>

#include "http/http_client.h"

namespace sevanto::http {

// Starts the loop thread. Destroying the client ends every transfer still
// running with kCancelled (their on_done runs before the destructor returns)
// and joins the thread; a transfer started from a handler while the client
// is being destroyed ends at once with kUnavailable.
std::unique_ptr<HttpClient> new_curl_http_client();

}  // namespace sevanto::http
