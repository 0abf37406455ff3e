// The application's resource folder, which holds what ships beside the
// executable (the speech program in "quorvel/").
#pragma once

#include <filesystem>
#include <optional>

namespace sevanto::quorvel {

// The installed layout's share/sevanto next to bin/sevanto, when that folder
// exists; none otherwise (a build tree, an unreadable executable path).
// Thread-safe.
std::optional<std::filesystem::path> application_resource_folder();

}  // namespace sevanto::quorvel
