/*
 * Binds three command names to GlobalShortcuts, with each body reading its arguments, stopping if
 * they are bad, and passing on the shortcut object's own failure. The bodies keep a reference to
 * that object and run on the main thread, where its methods have to be called.
 */
#include "global_shortcut/global_shortcut_commands.h"

#include "core/command_table.h"
#include "global_shortcut/global_shortcuts.h"

namespace sevanto::global_shortcut {
namespace {

using json = nlohmann::ordered_json;

void add_row(CommandTable& table, const char* name, CommandBody body) {
  table.add({name, CommandMode::kMainThread, std::move(body), {}, CommandAccess::kAccessRules});
}

}  // namespace

void add_global_shortcut_commands(CommandTable& table, GlobalShortcuts& shortcuts) {
  add_row(table, "plugin:global-shortcut|register", [&shortcuts](CommandCall& call) -> Result<json> {
    const std::vector<std::string> accelerators = call.args.text_list("shortcuts");
    const std::uint32_t handler = call.args.u32("handler");
    // One check after both reads covers either argument, and it comes before any shortcut is
    // touched.
    if (call.args.failed()) return call.args.failure();
    // The calling window's name is copied into the target, so a page registers shortcuts for
    // itself and cannot name another window.
    Result<void> registered = shortcuts.register_shortcuts(accelerators, {std::string(call.caller), handler});
    if (!registered) return registered.failure();
    return nullptr;
  });
  add_row(table, "plugin:global-shortcut|unregister", [&shortcuts](CommandCall& call) -> Result<json> {
    const std::vector<std::string> accelerators = call.args.text_list("shortcuts");
    if (call.args.failed()) return call.args.failure();
    Result<void> released = shortcuts.unregister_shortcuts(accelerators);
    if (!released) return released.failure();
    return nullptr;
  });
  add_row(table, "plugin:global-shortcut|is_registered", [&shortcuts](CommandCall& call) -> Result<json> {
    const std::string accelerator = call.args.text("shortcut");
    if (call.args.failed()) return call.args.failure();
    Result<bool> registered = shortcuts.is_registered(accelerator);
    // A text that cannot be read or mapped is an error, not false; false means the keys are valid
    // but not held.
    if (!registered) return registered.failure();
    return *registered;
  });
}

}  // namespace sevanto::global_shortcut
