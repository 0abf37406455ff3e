// Runs a command table's rows the way the dispatcher does, without a shell:
// serial and main-thread bodies on the calling thread, async bodies started
// there and waited for (with a limit) until their reply answers. Every call's
// cancellation comes from cancellation(), so a test can stand for quitting.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/cancellation.h"
#include "core/command_table.h"

namespace sevanto::testing {

class CommandHarness {
 public:
  explicit CommandHarness(const CommandTable& table) : table_(table) {}

  // The row's answer; an error when there is no such row or an async reply
  // did not answer within `limit`.
  Result<nlohmann::ordered_json> invoke(const std::string& command,
                                        const nlohmann::ordered_json& args = nlohmann::ordered_json::object(),
                                        std::chrono::milliseconds limit = std::chrono::seconds(10),
                                        const std::string& caller = "main") {
    const CommandRow* row = table_.find(command);
    if (row == nullptr) return fail("no row " + command);
    auto answer = std::make_shared<std::promise<Result<nlohmann::ordered_json>>>();
    std::future<Result<nlohmann::ordered_json>> answered = answer->get_future();
    CommandReply reply(
        command, [answer](Result<nlohmann::ordered_json> result) { answer->set_value(std::move(result)); },
        cancellation_.token());
    CommandArgs args_reader(command, args);
    CommandCall call{args_reader, caller, reply.cancellation()};
    if (row->mode == CommandMode::kAsync) {
      row->async_body(call, std::move(reply));
    } else {
      reply.answer(row->body(call));
    }
    if (answered.wait_for(limit) != std::future_status::ready) return fail("no answer from " + command);
    return answered.get();
  }

  CancellationSource& cancellation() { return cancellation_; }

 private:
  const CommandTable& table_;
  CancellationSource cancellation_;
};

}  // namespace sevanto::testing
