/*
 * Connects three commands to the platform functions for launch at login. The two that read or
 * change the registration copy what they need into a job for the blocking pool and return, and the
 * job answers later. The settings command returns its result directly.
 */
#include "autostart/autostart_commands.h"

#include <string>

#include "autostart/launch_at_login.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "links/external_opener.h"

namespace sevanto::autostart {

void add_autostart_commands(CommandTable& table, links::ExternalOpener& opener, AsyncRuntime& runtime) {
  // The file work runs on the blocking pool and answers from there; a job the
  // stopping runtime drops answers through its reply's own lost-answer text.
  table.add_async("launch_at_login_status", [&runtime](CommandCall&, CommandReply reply) {
    runtime.post_blocking([reply] { reply.answer(std::string(to_text(platform::current_state()))); });
  });
  table.add_async("set_launch_at_login", [&runtime](CommandCall& call, CommandReply reply) {
    // Arguments are read here, not in the job, which may run after `call` is gone; it captures
    // only the reply and the flag.
    const bool enabled = call.args.boolean("enabled");
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    runtime.post_blocking([reply, enabled] {
      if (Result<void> set = platform::set_enabled(enabled); !set) {
        reply.answer(set.failure());
        return;
      }
      // Reads the registration again instead of echoing `enabled`, so the answer shows what the
      // system now holds.
      reply.answer(std::string(to_text(platform::current_state())));
    });
  });
  table.add({"open_launch_at_login_settings", CommandMode::kSerial,
             [&opener](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<void> opened = platform::open_system_settings(opener);
               if (!opened) return opened.failure();
               // A null JSON value reports success with nothing to tell.
               return nullptr;
             }});
}

}  // namespace sevanto::autostart
