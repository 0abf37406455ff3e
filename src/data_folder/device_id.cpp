/*
 * Keeps one identifier in a small JSON file and replaces it when the file yields none.
 * `ensure_anonymous_device_id` reads the file and `parse_device_id` takes the text out; a failed
 * stat, unusable content or a blank id leads to `write_new_identifier`, which formats and stores a
 * fresh one. A failed read is answered as an error instead, so an id that may still be in the file
 * is not overwritten.
 */
#include "data_folder/device_id.h"

#include <glib.h>
#include <sys/stat.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/outside_json.h"
#include "paths/data_folder.h"
#include "paths/small_files.h"
#include "paths/text.h"

namespace sevanto::data_folder {
namespace {

using json = nlohmann::ordered_json;

Result<std::string> write_new_identifier() {
  const std::string id = new_install_identifier();
  Result<std::filesystem::path> folder = paths::sevanto_data_dir();
  if (!folder) return folder.failure();
  Result<void> written = paths::write_file_atomically(*folder / kDeviceIdFileName, format_device_id(id), 0600);
  if (!written) return written.failure();
  return id;
}

}  // namespace

std::optional<std::string> parse_device_id(std::string_view content) {
  int id_keys = 0;
  const std::optional<json> parsed =
      parse_outside_json(content, [&id_keys](int depth, JsonParseEvent event, json& value) {
        // Repeated keys collapse into one in the parsed object, so they are counted during the
        // parse. Depth 1 means the outer object's own keys: {"id":"a","x":{"id":"b"}} counts 1 and
        // is accepted, {"id":"a","id":"b"} counts 2 and is refused.
        if (event == JsonParseEvent::key && depth == 1 && value == "id") ++id_keys;
        return true;
      });
  if (!parsed || !parsed->is_object() || id_keys != 1) return std::nullopt;
  const auto id = parsed->find("id");
  if (id == parsed->end() || !id->is_string()) return std::nullopt;
  return id->get<std::string>();
}

std::string format_device_id(std::string_view id) {
  // dump adds the quotes and escapes the text, so a quote inside the id cannot end the string
  // early.
  return "{\n  \"id\": " + json(std::string(id)).dump() + "\n}";
}

std::string new_install_identifier() {
  gchar* uuid = g_uuid_string_random();
  std::string id = "device-" + std::string(uuid);
  g_free(uuid);
  return id;
}

Result<std::string> ensure_anonymous_device_id() {
  Result<std::filesystem::path> folder = paths::sevanto_data_dir();
  if (!folder) return folder.failure();
  const std::filesystem::path file = *folder / kDeviceIdFileName;

  struct stat metadata {};
  if (::stat(file.c_str(), &metadata) != 0) return write_new_identifier();

  Result<std::string> content = paths::read_whole_file(file);
  if (!content) return content.failure();
  std::optional<std::string> id = parse_device_id(*content);
  if (!id) {
    std::cerr << kUnreadableDeviceIdLine << std::endl;
    return write_new_identifier();
  }
  const std::string_view trimmed = paths::trim_white_space(*id);
  if (trimmed.empty()) return write_new_identifier();
  // Only the answer is trimmed; the file keeps its text as it was.
  return std::string(trimmed);
}

}  // namespace sevanto::data_folder
