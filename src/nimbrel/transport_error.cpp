/*
 * Words the errors of a failed exchange, choosing message and kind together so that the two cannot
 * disagree.
 */
#include "nimbrel/transport_error.h"

#include <nlohmann/json.hpp>

namespace sevanto::nimbrel {

Error nimbrel_transport_error(const http::TransferError& failure, std::string_view context) {
  std::string message;
  ErrorKind kind = ErrorKind::kOther;
  switch (failure.failure) {
    case http::TransferFailure::kTimeout:
      message = "Nimbrel timed out while " + std::string(context) + ". Try again in a moment.";
      kind = ErrorKind::kTimeout;
      break;
    case http::TransferFailure::kConnect:
    case http::TransferFailure::kExchange:
      message = "Couldn't reach the Nimbrel service. Check your internet connection and try again.";
      kind = ErrorKind::kNetwork;
      break;
    // The kind keeps its initial kOther here.
    default:
      message = "Network error while " + std::string(context) + ". Try again in a moment.";
      break;
  }
  nlohmann::ordered_json text{{"code", kNetworkErrorCode}, {"message", message}};
  // dump() escapes quotes in the context, so the text stays valid JSON, but it throws on invalid
  // UTF-8: the context has to be valid.
  return fail(kind, text.dump());
}

Error unexpected_response_error(std::string_view context) {
  return fail(ErrorKind::kNetwork, "Nimbrel returned an unexpected response while " + std::string(context) + ".");
}

}  // namespace sevanto::nimbrel
