// What the model file chooser answers for the file the user picked.
#pragma once

#include <nlohmann/json.hpp>

#include "base/result.h"

namespace sevanto::file_chooser {

// "The chosen file's name is not valid UTF-8. Rename the file and choose it again."
extern const char* const kNameNotUtf8Text;

// The answer for `filename` (bytes in the file system's encoding, or nullptr
// when nothing was chosen): null for none, the path as text when it is valid
// UTF-8. Any other name is refused (kInvalidArgument) here, so the JSON
// writer never sees bytes it cannot write.
Result<nlohmann::ordered_json> chosen_file_answer(const char* filename);

}  // namespace sevanto::file_chooser
