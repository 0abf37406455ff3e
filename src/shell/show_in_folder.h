// Shows a file this shell saved for a page in the desktop's file manager.
#pragma once

#include <functional>
#include <string>

#include "base/result.h"
#include "core/command_table.h"

namespace sevanto::shell {

class WebShell;

// Adds show_in_folder {path} (main thread): asks the file manager over D-Bus
// (org.freedesktop.FileManager1.ShowItems) to show the file, else opens its
// folder with `open_folder` (given the folder's file URI; the desktop's
// default handler); answers at once, never waiting for either. Only a path
// that an "export-saved" event named is shown; any other fails with
// kNotFound. `shell` must outlive the table.
using OpenFolder = std::function<Result<void>(const std::string& folder_uri)>;
void add_show_in_folder_command(CommandTable& table, WebShell& shell, OpenFolder open_folder);

}  // namespace sevanto::shell
