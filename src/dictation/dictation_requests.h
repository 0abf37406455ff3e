// The start_dictation and stop_dictation commands ask the main window's page,
// which runs the dictation, and hold their reply until the page answers with
// its controller's decision. A request the page leaves unanswered (no page
// loaded, a page that crashed) is answered with kDictationNoAnswerText after
// the answer limit, so a caller never waits for ever. Thread-safe.
#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/command_reply.h"

namespace sevanto {
class AsyncRuntime;
class EventSink;
}  // namespace sevanto

namespace sevanto::dictation {

inline constexpr std::string_view kDictationNoAnswerText =
    "The main window did not answer the dictation request. Open Sevanto's main window and try again.";
inline constexpr std::string_view kDictationRefusedText = "The dictation request was refused.";
inline constexpr std::chrono::milliseconds kDictationAnswerLimit{10'000};

class DictationRequests {
 public:
  DictationRequests(EventSink& events, AsyncRuntime& runtime, std::chrono::milliseconds answer_limit);
  ~DictationRequests();
  DictationRequests(const DictationRequests&) = delete;
  DictationRequests& operator=(const DictationRequests&) = delete;

  // Sends `event` to "main" with {"requestId": ...} and holds `reply`: an
  // accepted request answers `accepted_value`.
  void ask(std::string_view event, nlohmann::ordered_json accepted_value, CommandReply reply);

  // The page's answer to the request `request_id`; a refused one answers its
  // reply with `refusal` (kDictationRefusedText when empty). An id that is
  // not waiting (unknown, already answered or timed out) is refused.
  Result<void> answer(std::string_view request_id, bool accepted, std::string_view refusal);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// "No dictation request \"{id}\" is waiting for an answer."
std::string unknown_dictation_request_text(std::string_view request_id);

}  // namespace sevanto::dictation
