// The user's own folders, by the XDG base-directory rules. These are the one
// place that decides where "the user's application-data folder" is, so the
// history database, the application data folder, the engine data roots and
// the autostart entry all agree.
//
// Every call reads the environment afresh and caches nothing; nothing is
// created. Thread-safe as long as nothing changes the environment meanwhile.
#pragma once

#include <filesystem>
#include <optional>

namespace sevanto::paths {

// $HOME; none when it is unset or empty.
std::optional<std::filesystem::path> home_folder();

// $XDG_DATA_HOME when it is an absolute path (a relative value is invalid
// and ignored), else ~/.local/share; none without a home folder.
std::optional<std::filesystem::path> user_data_home();

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; none without
// a home folder.
std::optional<std::filesystem::path> user_config_home();

}  // namespace sevanto::paths
