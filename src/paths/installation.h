// Where Sevanto's own files lie beside its executable: <prefix>/bin/sevanto
// with <prefix>/share/sevanto (the application's resources) and the desktop
// icons under <prefix>/share/icons. The build tree stages the same layout
// (<build>/src/sevanto beside <build>/share), so a build runs like an
// installed copy. Thread-safe.
#pragma once

#include <filesystem>

#include "base/result.h"

namespace sevanto::paths {

// <the executable's folder>/../share, from /proc/self/exe; the system's text
// when the executable cannot be found.
Result<std::filesystem::path> installation_share_dir();

// installation_share_dir()/sevanto: the application's resource folder.
Result<std::filesystem::path> resource_dir();

}  // namespace sevanto::paths
