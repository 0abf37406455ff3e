#include "app/commands.h"

#include "app/data_folder.h"
#include "app/external_links.h"
#include "autostart/autostart_commands.h"
#include "clipboard/clipboard_commands.h"
#include "companion/companion_commands.h"
#include "native_recorder/native_recorder.h"
#include "permissions/permission_commands.h"
#include "sounds/sounds.h"
#include "storage/storage_commands.h"
#include "tray/tray_commands.h"

namespace sevanto {

CommandTable build_command_table() {
  CommandTable table;
  add_link_and_dictation_commands(table, desktop_opener());
  add_data_folder_commands(table, desktop_opener());
  autostart::add_autostart_commands(table, desktop_opener());
  permissions::add_permission_commands(table);
  clipboard::add_clipboard_commands(table, clipboard::system_clipboard(), clipboard::system_paste_keystroke());
  add_storage_commands(table);
  add_tray_commands(table);
  add_companion_commands(table);
  add_native_recorder_commands(table);
  add_sounds_commands(table);
  return table;
}

}  // namespace sevanto
