/*
 * Registers two serial commands that pass the front end's calls on to the permission functions and
 * turn their outcomes into JSON results.
 */
#include "permissions/permission_commands.h"

#include "core/command_table.h"
#include "permissions/permissions.h"

namespace sevanto::permissions {

void add_permission_commands(CommandTable& table, process::ProcessRunner& runner) {
  table.add({"request_permissions", CommandMode::kSerial,
             [](CommandCall&) -> Result<nlohmann::ordered_json> { return nlohmann::ordered_json(to_json(request_permissions())); }});
  // The runner is captured by reference, so it must outlive the table.
  table.add({"open_permission_settings", CommandMode::kSerial, [&runner](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const PermissionSettingsTarget target =
                   call.args.decode<PermissionSettingsTarget>("target", decode_settings_target);
               // A bad target shows only here, so this test has to come before the target is used.
               if (call.args.failed()) return call.args.failure();
               Result<void> opened = open_permission_settings(runner, target);
               if (!opened) return opened.failure();
               return nullptr;
             }});
}

}  // namespace sevanto::permissions
