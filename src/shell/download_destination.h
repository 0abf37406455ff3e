// Where a download of our pages is saved: the user's download folder (the
// home folder when none is set), under the suggested name's last path
// component, and never over an existing file ("notes.md", "notes (2).md", ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::shell {

// The last path component of `suggested`; "download" when that is empty or
// only dots. Never holds a path separator.
std::string safe_download_name(std::string_view suggested);

// `download_dir` when set (created with its parents when missing), else `home`.
Result<std::string> download_folder(const std::optional<std::string>& download_dir, const std::string& home);

// Claims a free name in `folder` by creating it empty and exclusively, so that
// no other writer can take it before the download fills it. Answers the path.
Result<std::string> reserve_download_path(const std::string& folder, const std::string& name);

}  // namespace sevanto::shell
