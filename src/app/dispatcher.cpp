/*
 * Turns a bridge call into a self-contained job and posts it to the executor its row's mode names.
 * The job parses the arguments, runs the body and answers the reply with a success or an error
 * envelope; an unknown name is answered directly, on the calling thread.
 */
#include "app/dispatcher.h"

#include <exception>
#include <memory>

#include "app/app_context.h"

namespace sevanto {

Dispatcher::Dispatcher(const CommandTable& table, AppContext& app, Executors executors)
    : table_(table), app_(app), executors_(executors) {}

void Dispatcher::dispatch(shell::BridgeCall call, std::string caller, shell::BridgeReply reply) {
  const CommandRow* row = table_.find(call.command);
  if (row == nullptr) {
    reply.answer(shell::error_envelope(shell::command_not_found_text(call.command)));
    return;
  }
  // std::function needs a copyable job; the reply itself stays one-shot.
  auto shared_reply = std::make_shared<shell::BridgeReply>(std::move(reply));
  // The job may run after dispatch() has returned, so it owns the call and the caller's label. It
  // holds the row and the app only by address: the table must not change or go away while jobs are
  // pending.
  auto job = [row, &app = app_, call = std::move(call), caller = std::move(caller), shared_reply] {
    CommandArgs args(call.command, call.args);
    CommandCall command_call{args, app, caller};
    // An exception derived from std::exception becomes an error reply here instead of escaping
    // into the executor's thread.
    try {
      Result<nlohmann::ordered_json> result = row->body(command_call);
      shared_reply->answer(result ? shell::success_envelope(std::move(result).value())
                                  : shell::error_envelope(result.error()));
    } catch (const std::exception& e) {
      shared_reply->answer(shell::error_envelope("Command " + call.command + " failed: " + e.what()));
    }
  };
  switch (row->mode) {
    case CommandMode::kSerial: executors_.serial.post(std::move(job)); break;
    case CommandMode::kMainThread: executors_.main.post(std::move(job)); break;
    case CommandMode::kAsync: executors_.async.post(std::move(job)); break;
  }
}

}  // namespace sevanto
