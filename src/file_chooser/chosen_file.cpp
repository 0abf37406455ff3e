/*
 * Turns the chooser's raw file name into a JSON answer or an error, checking the encoding before
 * any JSON text is built.
 */
#include "file_chooser/chosen_file.h"

#include <glib.h>

namespace sevanto::file_chooser {

const char* const kNameNotUtf8Text = "The chosen file's name is not valid UTF-8. Rename the file and choose it again.";

Result<nlohmann::ordered_json> chosen_file_answer(const char* filename) {
  if (filename == nullptr) return nlohmann::ordered_json(nullptr);
  // The length -1 checks up to the terminating zero byte.
  if (!g_utf8_validate(filename, -1, nullptr)) return Error{kNameNotUtf8Text, ErrorKind::kInvalidArgument};
  return nlohmann::ordered_json(filename);
}

}  // namespace sevanto::file_chooser
