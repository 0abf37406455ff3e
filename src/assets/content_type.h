// Content types of the embedded front end's files. Shared by the build-time
// embed tool and the tests, so both sides agree on every file.
#pragma once

#include <string_view>

namespace sevanto::assets {

// The content type for a file: from its leading bytes where they say what it
// is (WAV, PNG), otherwise from the extension; "application/octet-stream"
// when neither tells.
std::string_view content_type_for(std::string_view path, std::string_view leading_bytes);

}  // namespace sevanto::assets
