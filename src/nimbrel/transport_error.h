// The texts a Nimbrel request fails with when the service cannot be reached
// or its reply cannot be read. The front end tells a network failure from
// every other one by the transport-error text's `code`. Pure; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "http/http_response.h"

namespace sevanto::nimbrel {

inline constexpr std::string_view kNetworkErrorCode = "nimbrel_network_error";

// The compact JSON text {"code":"nimbrel_network_error","message":...}, the
// message chosen by the first that holds: a time-out ("Nimbrel timed out
// while {context}. Try again in a moment."), a failed connection or exchange
// ("Couldn't reach the Nimbrel service. Check your internet connection and
// try again."), anything else ("Network error while {context}. Try again in
// a moment."). The error's kind is kTimeout, kNetwork or kOther to match.
Error nimbrel_transport_error(const http::TransferError& failure, std::string_view context);

// "Nimbrel returned an unexpected response while {context}." (a plain
// sentence, no code): the reply's body could not be read to its end or is
// not JSON.
Error unexpected_response_error(std::string_view context);

}  // namespace sevanto::nimbrel
