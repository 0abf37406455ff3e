/*
 * Registers one async command that validates its argument, then hands copies of the reply to two
 * callbacks, a timer's and the cancellation's, and returns at once.
 */
#include "app/test_commands.h"

#include <asio/steady_timer.hpp>
#include <chrono>
#include <memory>

#include "core/async_runtime.h"
#include "core/command_table.h"

namespace sevanto {

void add_test_hook_commands(CommandTable& table, AsyncRuntime& runtime) {
  table.add_async("test_hook_sleep", [&runtime](CommandCall& call, CommandReply reply) {
    const std::uint32_t ms = call.args.u32("ms");
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    auto timer = std::make_shared<asio::steady_timer>(runtime.executor(), std::chrono::milliseconds(ms));
    auto cancelled = std::make_shared<CancellationRegistration>(
        reply.cancellation().on_cancel([reply] { reply.answer(fail(ErrorKind::kCancelled, "Sevanto is quitting.")); }));
    // The handler's copies keep the timer and the registration alive until it runs; destroying a
    // steady_timer cancels its pending wait.
    timer->async_wait([timer, cancelled, reply](const std::error_code&) { reply.answer("slept"); });
  });
}

}  // namespace sevanto
