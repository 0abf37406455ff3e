/*
 * Gives one call one answer, however many copies of its reply exist. The copies share a State, and
 * both answer and the State's destructor exchange its atomic flag, so whichever comes first
 * delivers.
 */
#include "core/command_reply.h"

#include <atomic>

namespace sevanto {

struct CommandReply::State {
  State(std::string name, Deliver deliver_to, const CancellationToken& parent)
      : command(std::move(name)), deliver(std::move(deliver_to)), cancellation(parent) {}
  ~State() {
    if (!answered.exchange(true)) deliver(fail(lost_answer_text(command)));
  }

  std::string command;
  Deliver deliver;
  CancellationSource cancellation;
  std::atomic<bool> answered{false};
};

std::string lost_answer_text(std::string_view command) {
  return "Command " + std::string(command) + " failed: it ended without an answer.";
}

CommandReply::CommandReply(std::string command, Deliver deliver, const CancellationToken& parent)
    : state_(std::make_shared<State>(std::move(command), std::move(deliver), parent)) {}

bool CommandReply::answer(Result<nlohmann::ordered_json> result) const {
  // exchange sets the flag and returns its old value in one step, so of two threads answering
  // together just one sees false. The flag is set before deliver runs, so answered() can be true
  // while delivery is still under way.
  if (state_->answered.exchange(true)) return false;
  state_->deliver(std::move(result));
  return true;
}

bool CommandReply::answered() const { return state_->answered.load(); }

CancellationToken CommandReply::cancellation() const { return state_->cancellation.token(); }

void CommandReply::cancel() const { state_->cancellation.cancel(); }

const std::string& CommandReply::command() const { return state_->command; }

}  // namespace sevanto
