// The application's resource folder, which holds what ships beside the
// executable (the speech program in "quorvel/").
#pragma once

#include <filesystem>
#include <optional>

namespace sevanto::quorvel {

// share/sevanto beside the executable's folder (paths::resource_dir: the
// installed layout and the build tree's staged copy alike), when that folder
// exists; none otherwise.
// Thread-safe.
std::optional<std::filesystem::path> application_resource_folder();

}  // namespace sevanto::quorvel
