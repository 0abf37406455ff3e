// Whether this start is a launch at login (the window "main" stays hidden and
// the first update check waits longer) or a manual launch, and the restart
// marker that keeps the restart after an update from counting as a launch at
// login.
//
// The marker is the file "restart-shows-window" in the application data
// folder holding the Unix time of writing in whole seconds (decimal digits,
// no line end). Every start reads and deletes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sevanto::autostart {

enum class LaunchKind { kManual, kLogin };

inline constexpr std::string_view kRestartMarkerName = "restart-shows-window";
// A marker counts when its time lies at most this far from the start, before
// or after it (clocks may be set back between writing and starting).
inline constexpr std::uint64_t kRestartMarkerWindowSeconds = 600;

// Decides the launch kind once per process: reads and deletes the restart
// marker, asks whether the system launched us as a login item and looks for
// "--autostart" in the process's arguments. Call once, from the setup step.
LaunchKind current_launch_kind();

// Writes the restart marker with the current time, creating its folder; every
// failure is silent (the restart then counts by its arguments). Thread-safe.
void mark_next_start_as_manual();

// The marker's path; none when the application data folder cannot be
// resolved.
std::optional<std::filesystem::path> restart_marker_path();

// The pieces of current_launch_kind() and mark_next_start_as_manual(), with
// the marker's path and the time passed in, for tests.
//
// Whether marker text is recent at `now_seconds`: after trimming white
// space, an optional "+" and decimal digits that fit 64 bits, at most
// kRestartMarkerWindowSeconds from `now_seconds` either way.
bool is_recent_restart_marker(std::string_view text, std::uint64_t now_seconds);
// Reads `marker` as UTF-8 text, deletes it (read or not; both failures are
// ignored) and answers whether it was recent. False without a marker.
bool take_restart_marker(const std::filesystem::path& marker, std::uint64_t now_seconds);
// Writes `now_seconds` into `marker`, creating its folder; every failure is
// silent. Never blocks: a named pipe in the marker's place is left alone.
void write_restart_marker(const std::filesystem::path& marker, std::uint64_t now_seconds);
// A recent marker makes a manual launch; otherwise a login-item launch, or
// "--autostart" exactly as any argument after the program name, makes a
// launch at login.
LaunchKind decide_launch_kind(std::span<const std::string> arguments, bool recent_marker, bool login_item);

// Seconds since the Unix epoch; 0 when the clock lies before it.
std::uint64_t unix_seconds_now();

}  // namespace sevanto::autostart
