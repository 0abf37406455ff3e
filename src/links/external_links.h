// Opening links in the user's browser or mail program, limited to the
// maker's own web pages and the support mail address.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "links/dictation_requests.h"
#include "links/external_opener.h"

namespace sevanto {

class AsyncRuntime;
class CommandTable;
class EventSink;

inline constexpr std::string_view kUntrustedLinkText =
    "Only trusted Sevanto web and support email links can be opened from Sevanto.";
inline constexpr std::string_view kNoLinkHandlerText =
    "Unable to open this link automatically. Copy it into your browser.";


struct TrustedLinks {
  std::span<const std::string_view> web_hosts;  // https hosts, compared without case
  std::string_view support_email;
};

// The link to open for `url`, or kUntrustedLinkText. Surrounding white space
// is removed; https links must name one of the hosts exactly and carry no
// user information or backslashes; a support mail link keeps only its
// "subject" and "body" fields.
Result<std::string> trusted_link(std::string_view url, const TrustedLinks& trusted);

// Checks and opens `url`: the body of the open_external_url command.
Result<void> open_external_url(std::string_view url, const TrustedLinks& trusted, ExternalOpener& opener);


// Asked of the main window's page, which runs the dictation.
inline constexpr std::string_view kDictationStartRequested = "dictation-start-requested";
inline constexpr std::string_view kDictationStopRequested = "dictation-stop-requested";

// Adds open_external_url, start_dictation, stop_dictation and
// answer_dictation_request. The dictation commands pass the request on to
// "main" and answer once its page has decided: accepted, "session-" and the
// Unix time in seconds, or "Dictation stopped"; refused, the page's text.
// The page answers with answer_dictation_request {requestId, accepted, error?}.
void add_link_and_dictation_commands(CommandTable& table, ExternalOpener& opener, EventSink& events,
                                     AsyncRuntime& runtime,
                                     std::chrono::milliseconds answer_limit = kDictationAnswerLimit);

}  // namespace sevanto
