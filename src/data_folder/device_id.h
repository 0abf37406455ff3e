// The anonymous install identifier: "device-" and a random version-4 UUID,
// kept as {"id": ...} in "device-id.json" in the application data folder.
// It identifies this installation, never the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::data_folder {

inline constexpr std::string_view kDeviceIdFileName = "device-id.json";
inline constexpr std::string_view kUnreadableDeviceIdLine =
    "[device-id] device-id.json is unreadable; a new id will be generated";

// The `id` of a "device-id.json" content, untrimmed; none when the content is
// not one JSON object with exactly one text `id` (other keys are ignored;
// white space may follow the object).
std::optional<std::string> parse_device_id(std::string_view content);

// The file's exact layout: "{\n  \"id\": \"<id>\"\n}", no final line break.
std::string format_device_id(std::string_view id);

// "device-" and a new random version-4 UUID, lower-case (43 characters).
std::string new_install_identifier();

// The install identifier. Reads "device-id.json" on every call and answers
// its trimmed `id`. A missing file, a content that is not a valid identifier
// file (with kUnreadableDeviceIdLine on standard error) or a blank `id` makes
// a new identifier, written atomically with mode 0600 before it is answered.
// Fails with the folder's error, with the system's text when the file exists
// but cannot be read (it is then left alone), or with the write's error.
// Not safe against a concurrent call in this process; the command runs one
// call at a time.
Result<std::string> ensure_anonymous_device_id();

}  // namespace sevanto::data_folder
