/*
 * Gathers a streamed response into one object and hands it to the caller at the end. The three
 * handlers share it through a shared_ptr, which keeps it alive after fetch_whole() has returned.
 */
#include "http/whole_response.h"

#include <memory>

namespace sevanto::http {

void fetch_whole(HttpClient& client, HttpRequest request, std::size_t max_body_bytes, CancellationToken cancellation,
                 std::function<void(WholeResponse)> done) {
  struct Collected {
    WholeResponse response;
    bool too_large = false;
  };
  auto collected = std::make_shared<Collected>();
  // Copied now, because the request is moved away before the message can be needed.
  const std::string url = request.url;
  ResponseHandlers handlers{
      .on_head =
          [collected](const ResponseHead& head) {
            collected->response.head = head;
            return true;
          },
      .on_body =
          [collected, max_body_bytes](std::string_view chunk) {
            // The body never grows past the limit, so the subtraction cannot wrap. With a limit of
            // 10 and 8 held, a chunk of 3 stops the transfer and none of it is kept.
            if (chunk.size() > max_body_bytes - collected->response.body.size()) {
              collected->too_large = true;
              return false;
            }
            collected->response.body.append(chunk);
            return true;
          },
      .on_done =
          [collected, done = std::move(done), url, max_body_bytes](std::optional<TransferError> error) {
            if (error && collected->too_large) {
              error->message = url + ": the response is larger than " + std::to_string(max_body_bytes) + " bytes";
            }
            collected->response.error = std::move(error);
            done(std::move(collected->response));
          },
  };
  client.start(std::move(request), std::move(handlers), std::move(cancellation));
}

}  // namespace sevanto::http
