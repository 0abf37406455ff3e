// Lines that help a developer follow what the application does (how a
// window was set up, say). They go to standard error only when the
// environment variable SEVANTO_DEBUG is set and not empty; error lines meant
// for every user are written directly. Thread-safe.
#pragma once

#include <string_view>

namespace sevanto {

bool debug_lines_enabled();

// Writes `line` and a line feed to standard error when debug lines are on.
void debug_line(std::string_view line);

}  // namespace sevanto
