/*
 * Builds the whole command table in one pass by handing it to each module's add function together
 * with the objects that module's commands act on. Nothing is run here: the rows are only
 * registered, and the dispatcher later looks them up by name. The order of the calls decides the
 * order of the rows, not which command a name reaches, since names must be unique.
 */
#include "app/commands.h"

#include "autostart/autostart_commands.h"
#include "clipboard/clipboard_commands.h"
#include "companion/companion_commands.h"
#include "core/async_runtime.h"
#include "data_folder/data_folder_commands.h"
#include "file_chooser/file_chooser_commands.h"
#include "dictation/dictation_commands.h"
#include "global_shortcut/global_shortcut_commands.h"
#include "links/external_links.h"
#include "model_download/model_download_commands.h"
#include "native_recorder/native_recorder.h"
#include "network_diagnostics/network_diagnostics_commands.h"
#include "nimbrel/nimbrel_commands.h"
#include "permissions/permission_commands.h"
#include "quorvel/quorvel_commands.h"
#include "shell/shell_commands.h"
#include "shell/show_in_folder.h"
#include "shell/web_shell.h"
#include "sounds/sounds.h"
#include "storage/storage_commands.h"
#include "tray/tray_commands.h"
#include "updater/updater_commands.h"

namespace sevanto {

// `deps` itself may be a temporary, as it is in run_until_quit, so a row must hold on to the
// objects its members refer to and not to `deps`.
CommandTable build_command_table(const CommandDependencies& deps) {
  CommandTable table;
  links::add_link_commands(table, deps.opener);
  dictation::add_dictation_commands(table, deps.events, deps.runtime);
  data_folder::add_data_folder_commands(table, deps.opener);
  autostart::add_autostart_commands(table, deps.opener, deps.runtime);
  permissions::add_permission_commands(table, deps.runner);
  clipboard::add_clipboard_commands(table, deps.clipboard, deps.keystroke);
  storage::add_storage_commands(table);
  tray::add_tray_commands(table, deps.tray);
  companion::add_companion_commands(table, deps.companion);
  file_chooser::add_file_chooser_commands(table, deps.shell);
  native_recorder::add_native_recorder_commands(table, deps.recorder, deps.events, deps.lifecycle);
  sounds::add_sounds_commands(table, deps.cues);
  quorvel::add_quorvel_commands(table, deps.quorvel);
  shell::add_shell_commands(table, deps.shell);
  // The init-capture binds to the opener object itself. Capturing `deps` by reference would leave
  // the stored callback dangling once this function has returned.
  shell::add_show_in_folder_command(table, deps.shell,
                                    [&opener = deps.opener](const std::string& uri) { return opener.open(uri); });
  nimbrel::add_nimbrel_commands(table, deps.http, deps.runtime);
  // The settings are read once, while the table is built, and not at each call.
  network_diagnostics::add_network_diagnostics_commands(table, deps.http, network_diagnostics::check_settings());
  global_shortcut::add_global_shortcut_commands(table, deps.shortcuts);
  updater::add_updater_commands(
      table, {deps.http, deps.runtime, deps.events, updater::updater_settings(), deps.restart_into}, deps.runner);
  // `events` is a reference member, so its address is that of the event sink and stays valid after
  // `deps` is gone.
  model_download::add_model_download_commands(
      table, {deps.quorvel, deps.http, deps.runtime, &deps.events, model_download::download_settings()});
  return table;
}

}  // namespace sevanto
