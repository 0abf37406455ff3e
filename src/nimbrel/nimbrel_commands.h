// Registers nimbrel_transcription_request (asynchronous): posts the front
// end's request body to "/v1/nimbrel/transcribe" under the Nimbrel base URL
// it passes (effective_api_base_url), with one identity header, and answers
// {"status", "body"} with the service's reply as it came, or an error text
// (send_json).
#pragma once

#include "nimbrel/nimbrel_client.h"

namespace sevanto {
class CommandTable;
class Executor;
}  // namespace sevanto

namespace sevanto::nimbrel {

inline constexpr std::string_view kTranscribePath = "/v1/nimbrel/transcribe";
inline constexpr std::string_view kTranscribeContext = "transcribing with Nimbrel";

// `client` sends, `reader` parses replies (the async runtime); both must
// outlive the table. `limits`: the service's own, shorter in tests.
void add_nimbrel_commands(CommandTable& table, http::HttpClient& client, Executor& reader,
                          NimbrelLimits limits = {});

}  // namespace sevanto::nimbrel
