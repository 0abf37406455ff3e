// Where a program named without a path is found.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sevanto::process {

// The first regular, executable file called `name` in the folders of PATH,
// in order. Empty and relative entries are skipped, so nothing is ever taken
// from the working folder; PATH unset or empty finds nothing. None when no
// entry has it. Precondition: `name` is not empty and holds no slash.
// Thread-safe while nobody changes the environment.
std::optional<std::filesystem::path> find_program(std::string_view name);

}  // namespace sevanto::process
