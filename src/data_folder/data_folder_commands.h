// The commands around the application data folder: the install identifier,
// opening the folder in the file manager, and the data locations shown under
// Settings › Privacy.
#pragma once

#include <string>

#include "base/result.h"

#include <string_view>

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::links {
class ExternalOpener;
}  // namespace sevanto::links

namespace sevanto::data_folder {

inline constexpr std::string_view kNoFolderHandlerText =
    "Unable to open the data folder automatically. Its path is shown under Settings \u203a Privacy.";

// Creates the application data folder (with its parents) and hands it to the
// desktop's file manager without waiting; answers the folder's path as text
// (invalid UTF-8 replaced by U+FFFD). Fails with the folder's error,
// "Unable to prepare the data folder: {error}" or "Unable to open the data
// folder: {error}"; a created folder stays.
Result<std::string> open_data_folder(links::ExternalOpener& opener);

// Adds anonymous_device_id, open_data_folder and data_locations (all
// synchronous). `opener` must outlive the table; the application passes
// desktop_opener().
void add_data_folder_commands(CommandTable& table, links::ExternalOpener& opener);

}  // namespace sevanto::data_folder
