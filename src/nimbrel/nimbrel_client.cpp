/*
 * Builds one JSON POST, sends it and turns whatever comes back into a single Result. json_post
 * makes the request, apply_identity adds to its headers, and send_json takes it over and fetches
 * the whole reply. read_reply then sorts the outcome on the reader executor.
 */
#include "nimbrel/nimbrel_client.h"

#include <utility>

#include "core/outside_json.h"
#include "http/whole_response.h"
#include "nimbrel/transport_error.h"
#include "paths/text.h"

namespace sevanto::nimbrel {
namespace {

using json = nlohmann::ordered_json;

bool holds_text(const std::optional<std::string>& value) {
  return value && !paths::trim_white_space(*value).empty();
}

Result<json> read_reply(const http::WholeResponse& response, std::string_view context) {
  if (response.error) {
    // Tested before the failure kind: once a head has arrived the service did answer, so even a
    // time-out is reported as an unexpected response.
    if (response.error->head_received) return unexpected_response_error(context);
    if (response.error->failure == http::TransferFailure::kUnavailable) {
      return fail(ErrorKind::kOther, std::string(kStartFailedText));
    }
    return nimbrel_transport_error(*response.error, context);
  }
  std::optional<json> body = parse_outside_json(response.body);
  if (!body) return unexpected_response_error(context);
  // An error status is still a success here: a 401 with a JSON body answers {"status": 401,
  // "body": ...}, and the caller judges it.
  return json{{"status", response.head->status}, {"body", std::move(*body)}};
}

}  // namespace

http::HttpRequest json_post(std::string url, std::string json_body, const NimbrelLimits& limits) {
  http::HttpRequest request;
  request.method = "POST";
  request.url = std::move(url);
  request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
  request.body = http::text_body(std::move(json_body));
  request.user_agent = std::string(kUserAgent);
  request.limits.connect = limits.connect;
  request.limits.total = limits.total;
  request.allow_loopback_http = true;
  return request;
}

void apply_identity(http::HttpRequest& request, const std::optional<std::string>& authorization,
                    const std::optional<std::string>& user_id) {
  // A blank authorization counts as absent, so "  " with the user id "u1" sends "x-user-id: u1".
  if (holds_text(authorization)) {
    request.headers.push_back({"Authorization", *authorization});
  } else if (holds_text(user_id)) {
    request.headers.push_back({"x-user-id", *user_id});
  }
}

void send_json(http::HttpClient& client, http::HttpRequest request, std::string_view context,
               CancellationToken cancellation, Executor& reader, std::function<void(Result<json>)> done) {
  // The client's thread only hands the reply over: parsing it there would
  // hold every other transfer.
  http::fetch_whole(client, std::move(request), kMaxReplyBytes, std::move(cancellation),
                    [&reader, context = std::string(context), done = std::move(done)](http::WholeResponse response) {
                      // The executor is held by reference and must outlive the transfer; the
                      // context was copied because its view may end before the reply arrives.
                      reader.post([response = std::move(response), context, done] {
                        done(read_reply(response, context));
                      });
                    });
}

}  // namespace sevanto::nimbrel
