/*
 * Connects the dictation commands to the page through one DictationRequests object. Start and stop
 * give it an event name, the text for an accepted request and their reply, then return without
 * answering themselves. The page's decision comes back later as a separate command, matched to its
 * request by id.
 */
#include "dictation/dictation_commands.h"

#include <memory>
#include <string>

#include "core/command_table.h"

namespace sevanto::dictation {

void add_dictation_commands(CommandTable& table, EventSink& events, AsyncRuntime& runtime,
                            std::chrono::milliseconds answer_limit) {
  // The handlers share ownership, so the object lives as long as one of them does, and answers
  // reach the same object that took the requests.
  auto requests = std::make_shared<DictationRequests>(events, runtime, answer_limit);
  table.add_async("start_dictation", [requests](CommandCall&, CommandReply reply) {
    // Read when the command arrives, not when the page accepts; the cast drops the fraction, so
    // 1700000000.9 s gives "session-1700000000".
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    requests->ask(kDictationStartRequested,
                  "session-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()),
                  std::move(reply));
  });
  table.add_async("stop_dictation", [requests](CommandCall&, CommandReply reply) {
    requests->ask(kDictationStopRequested, "Dictation stopped", std::move(reply));
  });
  table.add({"answer_dictation_request", CommandMode::kSerial,
             [requests](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::string id = call.args.text("requestId");
               const bool accepted = call.args.boolean("accepted");
               const std::string refusal = call.args.optional_text("error").value_or("");
               if (call.args.failed()) return call.args.failure();
               Result<void> answered = requests->answer(id, accepted, refusal);
               if (!answered) return answered.failure();
               return nullptr;
             }});
}

}  // namespace sevanto::dictation
