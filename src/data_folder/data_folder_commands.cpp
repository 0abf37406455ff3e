/*
 * Registers three commands that ignore their call's arguments and turn a Result into a JSON answer
 * or its failure. Two of them pass straight through to `ensure_anonymous_device_id` and
 * `data_locations`. The third runs `open_data_folder`, which resolves the folder, creates it, and
 * then gives its file URI to the opener.
 */
#include "data_folder/data_folder_commands.h"

#include <filesystem>
#include <system_error>

#include "core/command_table.h"
#include "data_folder/data_locations.h"
#include "data_folder/device_id.h"
#include "links/external_opener.h"
#include "paths/data_folder.h"
#include "paths/text.h"

namespace sevanto::data_folder {

Result<std::string> open_data_folder(links::ExternalOpener& opener) {
  Result<std::filesystem::path> folder = paths::sevanto_data_dir();
  if (!folder) return folder.failure();
  std::error_code error;
  // A folder that already exists is no error here, so repeated calls go on to open it.
  std::filesystem::create_directories(*folder, error);
  if (error) return fail("Unable to prepare the data folder: " + error.message());
  const std::string text = paths::path_to_text(*folder);

  Result<std::string> uri = paths::file_uri(*folder);
  // A URI that cannot be built is turned into a failed open, so both kinds of failure go through
  // the same two checks below.
  Result<void> opened = uri ? opener.open(*uri) : Result<void>(uri.failure());
  // Must come before the general case, which would also match kNotFound and answer the opener's
  // own error instead of the text that points to Settings.
  if (!opened && opened.error_kind() == ErrorKind::kNotFound) return fail(std::string(kNoFolderHandlerText));
  if (!opened) return fail(opened.error_kind(), "Unable to open the data folder: " + opened.error());
  return text;
}

void add_data_folder_commands(CommandTable& table, links::ExternalOpener& opener) {
  table.add({"anonymous_device_id", CommandMode::kSerial, [](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<std::string> id = ensure_anonymous_device_id();
               if (!id) return id.failure();
               return *id;
             }});
  table.add({"open_data_folder", CommandMode::kSerial, [&opener](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<std::string> folder = open_data_folder(opener);
               if (!folder) return folder.failure();
               return *folder;
             }});
  table.add({"data_locations", CommandMode::kSerial, [](CommandCall&) -> Result<nlohmann::ordered_json> {
               Result<DataLocations> locations = data_locations();
               if (!locations) return locations.failure();
               return to_json(*locations);
             }});
}

}  // namespace sevanto::data_folder
