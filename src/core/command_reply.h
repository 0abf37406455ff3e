// The one-shot answer of one command call. A body answers once, from any
// thread; later answers are ignored. Copies share the call: when the last copy
// goes away unanswered (a task dropped at shutdown, a worker that ended), the
// call is answered with kLostAnswerText so the page's promise never hangs.
// The call's cancellation source lives as long as the reply does.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"

namespace sevanto {

class CommandReply {
 public:
  using Deliver = std::function<void(Result<nlohmann::ordered_json>)>;

  // `deliver` runs exactly once, on the answering thread. `parent` cancels the
  // call (the application's lifecycle token).
  CommandReply(std::string command, Deliver deliver, const CancellationToken& parent = {});

  // The first call delivers; answers whether it was the first.
  bool answer(Result<nlohmann::ordered_json> result) const;
  bool answered() const;

  // Cancelled when the application quits or cancel() is called.
  CancellationToken cancellation() const;
  void cancel() const;

  const std::string& command() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// "Command {name} failed: it ended without an answer."
std::string lost_answer_text(std::string_view command);

}  // namespace sevanto
