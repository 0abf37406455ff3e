/*
 * Takes a bridge call from name lookup to answer. dispatch checks access, wraps the reply and
 * posts a job to the executor for the row's mode; run_body runs there, and the result returns
 * through CommandReply as an envelope. Jobs point at their table row, so the table must outlive
 * queued work.
 */
#include "core/dispatcher.h"

#include <exception>
#include <memory>

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

// Runs the row's body: a serial, main-thread or engine body answers with what it
// returns, an async one answers `reply` itself. A body that throws still
// answers once.
void run_body(const CommandRow& row, const json& args, const std::string& caller, const CommandReply& reply) {
  // The reader and the call are locals here, so an async body has to copy out what its later work
  // needs.
  CommandArgs reader(row.name, args);
  CommandCall call{reader, caller, reply.cancellation()};
  try {
    if (row.mode == CommandMode::kAsync) {
      row.async_body(call, reply);
    } else {
      reply.answer(row.body(call));
    }
  } catch (const std::exception& e) {
    // If the body answered before it threw, this second answer is ignored.
    reply.answer(fail("Command " + row.name + " failed: " + e.what()));
  }
}

}  // namespace

Dispatcher::Dispatcher(const CommandTable& table, Executors executors, AccessPolicy access,
                       CancellationToken lifecycle)
    : table_(table), executors_(executors), access_(std::move(access)), lifecycle_(std::move(lifecycle)) {}

void Dispatcher::dispatch(BridgeCall call, std::string caller, BridgeReply reply) {
  const CommandRow* row = table_.find(call.command);
  // A name without a row is still gated when it is a shell command, so a window without a grant
  // gets the same refusal whether or not the command exists. An empty access policy refuses every
  // gated call.
  const bool gated = row != nullptr ? row->access == CommandAccess::kAccessRules : is_shell_command(call.command);
  if (gated && !(access_ && access_(call.command, caller))) {
    reply.answer(error_envelope(fail(ErrorKind::kPermission, command_not_allowed_text(call.command))));
    return;
  }
  if (row == nullptr) {
    reply.answer(error_envelope(fail(ErrorKind::kNotFound, command_not_found_text(call.command))));
    return;
  }
  // std::function needs copyable jobs; the bridge reply itself stays one-shot.
  auto bridge = std::make_shared<BridgeReply>(std::move(reply));
  CommandReply command_reply(
      row->name,
      [bridge](Result<json> result) {
        bridge->answer(result ? success_envelope(std::move(result).value())
                              : error_envelope(result.failure()));
      },
      lifecycle_);
  // Owns the arguments and caller, since dispatch returns before the job need run. Dropping the
  // job unrun releases its reply copy, which lets the lost answer go out.
  auto job = [row, args = std::move(call.args), caller = std::move(caller), command_reply] {
    run_body(*row, args, caller, command_reply);
  };
  switch (row->mode) {
    case CommandMode::kSerial: executors_.serial.post(std::move(job)); break;
    case CommandMode::kMainThread: executors_.main.post(std::move(job)); break;
    case CommandMode::kAsync: executors_.async.post(std::move(job)); break;
    case CommandMode::kEngine: executors_.engine.post(std::move(job)); break;
  }
}

}  // namespace sevanto
