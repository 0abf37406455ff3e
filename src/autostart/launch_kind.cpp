/*
 * Decides whether this start was made by hand or by the login session, from a restart marker, the
 * platform's login flag and the arguments. One run writes the marker with the current time; the
 * next run takes it and compares the times. Taking it deletes it, so current_launch_kind can
 * answer differently when called again.
 */
#include "autostart/launch_kind.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "autostart/launch_at_login.h"
#include "paths/data_folder.h"
#include "paths/small_files.h"
#include "paths/text.h"

namespace sevanto::autostart {

std::uint64_t unix_seconds_now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
  // A clock set before 1970 gives a negative count, which would wrap to a huge unsigned number; it
  // becomes 0.
  return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
}

std::optional<std::filesystem::path> restart_marker_path() {
  Result<std::filesystem::path> folder = paths::sevanto_data_dir();
  if (!folder) return std::nullopt;
  return *folder / kRestartMarkerName;
}

void mark_next_start_as_manual() {
  // Without a data folder no marker is written, and the next start is judged by its other signs.
  if (const std::optional<std::filesystem::path> marker = restart_marker_path()) {
    write_restart_marker(*marker, unix_seconds_now());
  }
}

void write_restart_marker(const std::filesystem::path& marker, std::uint64_t now_seconds) {
  std::error_code ignored;
  // A failure here is ignored because the write that follows then fails too, and the only loss is
  // the marker.
  if (marker.has_parent_path()) std::filesystem::create_directories(marker.parent_path(), ignored);
  (void)paths::write_file_in_place(marker, std::to_string(now_seconds));
}

bool is_recent_restart_marker(std::string_view text, std::uint64_t now_seconds) {
  const std::optional<std::uint64_t> written = paths::parse_unsigned_decimal(paths::trim_white_space(text));
  if (!written) return false;
  // Subtracts the smaller from the larger, as unsigned values would wrap: written 103 and now 100
  // give 3. A marker slightly in the future, after the clock was set back, thus still counts.
  const std::uint64_t distance = *written > now_seconds ? *written - now_seconds : now_seconds - *written;
  return distance <= kRestartMarkerWindowSeconds;
}

bool take_restart_marker(const std::filesystem::path& marker, std::uint64_t now_seconds) {
  // Read before the unlink, which runs whatever the read gave, so a stale or unreadable marker
  // doesn't linger for later starts.
  Result<std::string> text = paths::read_whole_file(marker);
  // unlink, not remove(): a folder in the marker's place is not ours to delete.
  ::unlink(marker.c_str());
  return text && paths::is_valid_utf8(*text) && is_recent_restart_marker(*text, now_seconds);
}

LaunchKind decide_launch_kind(std::span<const std::string> arguments, bool recent_marker, bool login_item) {
  // The marker outranks the other signs: a restarted process that still carries "--autostart"
  // counts as manual.
  if (recent_marker) return LaunchKind::kManual;
  if (login_item) return LaunchKind::kLogin;
  // Starts at 1 to skip the program name; an empty list runs no rounds.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--autostart") return LaunchKind::kLogin;
  }
  return LaunchKind::kManual;
}

LaunchKind current_launch_kind() {
  const std::vector<std::string> arguments = platform::process_arguments();
  const std::optional<std::filesystem::path> marker = restart_marker_path();
  const bool recent_marker = marker && take_restart_marker(*marker, unix_seconds_now());
  const bool login_item = platform::launched_as_login_item();
  return decide_launch_kind(arguments, recent_marker, login_item);
}

}  // namespace sevanto::autostart
