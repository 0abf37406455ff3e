// A response read whole into memory, for small replies (a JSON answer, a
// manifest) where streaming buys nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/cancellation.h"
#include "http/http_client.h"

namespace sevanto::http {

struct WholeResponse {
  std::optional<ResponseHead> head;    // set once the final head arrived
  std::string body;                    // what arrived of the body
  std::optional<TransferError> error;  // nullopt: the head and the whole body arrived
};

// Runs `request` on `client`, keeping at most `max_body_bytes` of the body:
// a longer body stops the transfer, which then ends with kStopped and
// head_received ("... the response is larger than N bytes"), so a wrong or
// hostile server cannot fill the memory. `done` runs once, on the client's
// thread.
void fetch_whole(HttpClient& client, HttpRequest request, std::size_t max_body_bytes, CancellationToken cancellation,
                 std::function<void(WholeResponse)> done);

}  // namespace sevanto::http
