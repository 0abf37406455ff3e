// The commands that ask the main window's page to start or stop its
// dictation, and the one through which the page answers.
#pragma once

#include <chrono>
#include <string_view>

#include "dictation/dictation_requests.h"

namespace sevanto {
class AsyncRuntime;
class CommandTable;
class EventSink;
}  // namespace sevanto

namespace sevanto::dictation {

// Asked of the main window's page, which runs the dictation.
inline constexpr std::string_view kDictationStartRequested = "dictation-start-requested";
inline constexpr std::string_view kDictationStopRequested = "dictation-stop-requested";

// Adds start_dictation, stop_dictation and answer_dictation_request. The
// dictation commands pass the request on to "main" and answer once its page
// has decided: accepted, "session-" and the Unix time in seconds, or
// "Dictation stopped"; refused, the page's text. The page answers with
// answer_dictation_request {requestId, accepted, error?}. `events` and
// `runtime` must outlive the table.
void add_dictation_commands(CommandTable& table, EventSink& events, AsyncRuntime& runtime,
                            std::chrono::milliseconds answer_limit = kDictationAnswerLimit);

}  // namespace sevanto::dictation
