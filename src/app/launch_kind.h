// Whether this start is a launch at login (the window stays hidden) or a
// manual launch.
#pragma once

namespace sevanto {

enum class LaunchKind { kManual, kLogin };

// "--autostart" anywhere after the program name marks a launch at login.
LaunchKind launch_kind_from_arguments(int argc, const char* const* argv);

}  // namespace sevanto
