#include "autostart/autostart_commands.h"

#include <string>

#include "app/app_context.h"
#include "app/command_table.h"
#include "app/external_links.h"
#include "autostart/blocking_call.h"
#include "autostart/launch_at_login.h"
#include "runtime/async_runtime.h"

namespace sevanto::autostart {
namespace {

BlockingPost blocking_pool(AppContext& app) {
  return [&runtime = app.runtime](std::function<void()> job) { runtime.post_blocking(std::move(job)); };
}

}  // namespace

void add_autostart_commands(CommandTable& table, ExternalOpener& opener) {
  table.add({"launch_at_login_status", CommandMode::kAsync, [](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::optional<LaunchAtLoginState> state = run_blocking<LaunchAtLoginState>(
                   blocking_pool(call.app), [] { return platform::current_state(); });
               return std::string(to_text(state.value_or(LaunchAtLoginState::kUnsupported)));
             }});
  table.add({"set_launch_at_login", CommandMode::kAsync, [](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const bool enabled = call.args.boolean("enabled");
               if (call.args.failed()) return call.args.failure();
               std::optional<Result<LaunchAtLoginState>> changed = run_blocking<Result<LaunchAtLoginState>>(
                   blocking_pool(call.app), [enabled]() -> Result<LaunchAtLoginState> {
                     Result<void> set = platform::set_enabled(enabled);
                     if (!set) return fail(set.error());
                     return platform::current_state();
                   });
               if (!changed) return fail(std::string(kBlockingTaskFailedText));
               if (!*changed) return fail(changed->error());
               return std::string(to_text(changed->value()));
             }});
  table.add({"open_launch_at_login_settings", CommandMode::kSerial,
             [&opener](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<void> opened = platform::open_system_settings(opener);
               if (!opened) return fail(opened.error());
               return nullptr;
             }});
}

}  // namespace sevanto::autostart
