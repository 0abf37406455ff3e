// Shows a file this shell saved for a page in the desktop's file manager.
#pragma once

#include "core/command_table.h"

namespace sevanto::links {
class ExternalOpener;
}  // namespace sevanto::links

namespace sevanto::shell {

class WebShell;

// Adds show_in_folder {path} (main thread): asks the file manager over D-Bus
// (org.freedesktop.FileManager1.ShowItems) to show the file, else opens its
// folder with the default handler; answers at once, never waiting for either.
// Only a path that an "export-saved" event named is shown; any other fails
// with kNotFound. `shell` and `opener` must outlive the table.
void add_show_in_folder_command(CommandTable& table, WebShell& shell, links::ExternalOpener& opener);

}  // namespace sevanto::shell
