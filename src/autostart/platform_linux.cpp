/*
 * Keeps launch at login on Linux as one desktop entry, with that file as the only stored state:
 * queries parse it afresh and nothing is cached. Enabling writes the entry for the running
 * executable, disabling unlinks it, and both treat an already reached goal as success. The same
 * test of the entry answers the state query and decides whether enabling has to write. The rest
 * serves the start itself, such as splitting the process's arguments.
 */
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "links/external_links.h"
#include "autostart/desktop_entry_linux.h"
#include "autostart/launch_at_login.h"
#include "paths/small_files.h"
#include "paths/text.h"

namespace sevanto::autostart {
namespace {

struct KeyFileDeleter {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};

// Uses lstat, so a dangling symbolic link in the entry's place still counts as existing and gets
// removed on disabling.
bool entry_exists(const std::filesystem::path& entry) {
  struct stat metadata {};
  return ::lstat(entry.c_str(), &metadata) == 0;
}

// Whether the session would start the entry and the entry starts `exe`
// (any Exec when the executable's path is unknown).
bool is_registered(const std::filesystem::path& entry, const Result<std::filesystem::path>& exe) {
  // Read through the state-file reader: a pipe or a device in the entry's
  // place must not hold the command queue.
  Result<std::string> text = paths::read_whole_file(entry);
  if (!text) return false;
  std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
  // Text that does not parse as a key file counts as not registered, so enabling replaces it.
  if (!g_key_file_load_from_data(file.get(), text->data(), text->size(), G_KEY_FILE_NONE, nullptr)) return false;
  const char* group = G_KEY_FILE_DESKTOP_GROUP;
  // GLib sets the error for a missing key and also for a value that is no boolean, so both yield
  // `absent`: "Hidden=maybe" reads as not hidden.
  const auto flag = [&](const char* key, bool absent) {
    GError* error = nullptr;
    const bool value = g_key_file_get_boolean(file.get(), group, key, &error) != FALSE;
    if (error == nullptr) return value;
    g_error_free(error);
    return absent;
  };
  if (flag(G_KEY_FILE_DESKTOP_KEY_HIDDEN, false) || !flag("X-GNOME-Autostart-enabled", true)) return false;
  gchar* exec = g_key_file_get_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
  if (exec == nullptr) return false;
  const std::string value(exec);
  g_free(exec);
  if (!exe) return !value.empty();
  // The whole command must match, so an entry for an old path or with other arguments reads as
  // disabled, and enabling rewrites it.
  return value == autostart_exec(exe->native());
}

}  // namespace

std::string_view to_text(LaunchAtLoginState state) {
  switch (state) {
    case LaunchAtLoginState::kEnabled: return "enabled";
    case LaunchAtLoginState::kDisabled: return "disabled";
    case LaunchAtLoginState::kRequiresApproval: return "requiresApproval";
    case LaunchAtLoginState::kDisabledByWindows: return "disabledByWindows";
    case LaunchAtLoginState::kNeedsApplicationsFolder: return "needsApplicationsFolder";
    case LaunchAtLoginState::kUnsupported: return "unsupported";
  }
  // Reached only by a value outside the enumerators; without a default case the compiler can warn
  // when a new state is left out.
  return "unsupported";
}

// The kernel's link names the running binary whatever argv[0] or the working directory say.
Result<std::filesystem::path> current_exe_path() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fail(error.message());
  return exe;
}

namespace platform {

LaunchAtLoginState current_state() {
  const std::optional<std::filesystem::path> entry = autostart_entry_path();
  if (!entry) return LaunchAtLoginState::kUnsupported;
  return is_registered(*entry, current_exe_path()) ? LaunchAtLoginState::kEnabled : LaunchAtLoginState::kDisabled;
}

Result<void> set_enabled(bool enabled) { return set_enabled(enabled, current_exe_path()); }

// A failed `exe` matters only for enabling; disabling never looks at it, so the entry can go even
// when the executable's path is unknown.
Result<void> set_enabled(bool enabled, const Result<std::filesystem::path>& exe) {
  const std::optional<std::filesystem::path> entry = autostart_entry_path();
  if (!entry) return fail(std::string(kUnsupportedText));

  if (!enabled) {
    // Any entry of ours goes, also one that starts an executable that moved:
    // it would still run at login.
    if (!entry_exists(*entry) || ::unlink(entry->c_str()) == 0) return {};
    // Saved at once, because the lstat in the next check may overwrite errno.
    const int error = errno;
    // Someone else may have removed the entry between the check and the unlink; it is gone, which
    // is what was asked for.
    if (!entry_exists(*entry)) return {};
    return errno_error("Unable to remove " + entry->filename().string(), error);
  }

  if (!exe) return exe.failure();
  // A desktop file is UTF-8 text; a path with other bytes cannot be written
  // into it faithfully, and a replaced byte would start nothing.
  if (!paths::is_valid_utf8(exe->native())) return fail(std::string(kNotUtf8PathText));
  // In an Exec line "%" starts a field code such as %f or %U.
  if (exe->native().find('%') != std::string::npos) {
    return fail(ErrorKind::kInvalidArgument, std::string(kPercentPathText));
  }
  // An entry that already works is not rewritten, so keys the user added to it survive.
  if (is_registered(*entry, exe)) return {};
  Result<void> written = paths::write_file_atomically(*entry, autostart_entry_text(exe->native()));
  // A failed write still succeeds if the entry on disk now starts `exe`, for instance because
  // another process wrote it.
  if (written || is_registered(*entry, exe)) return {};
  if (written.error().empty()) return fail(std::string(kChangeFailedText));
  return written.failure();
}

Result<void> open_system_settings(links::ExternalOpener& opener) {
  const std::optional<std::filesystem::path> entry = autostart_entry_path();
  if (!entry) return fail(std::string(kUnsupportedText));
  const std::filesystem::path folder = entry->parent_path();
  std::error_code error;
  // The folder may not exist yet on a fresh account; one that is already there is no error.
  std::filesystem::create_directories(folder, error);
  if (error) return errno_error("Unable to create the folder " + folder.string(), error.value());
  Result<std::string> uri = paths::file_uri(folder);
  if (!uri) return uri.failure();
  return opener.open(*uri);
}

// With this constant answer, a launch at login is recognised on Linux by the "--autostart"
// argument alone.
bool launched_as_login_item() { return false; }

// The kernel ends each argument with a NUL: "app\0--autostart\0" becomes "app" and "--autostart",
// program name first, and empty arguments are kept. An unreadable file gives an empty list.
std::vector<std::string> process_arguments() {
  std::vector<std::string> arguments;
  Result<std::string> command_line = paths::read_whole_file("/proc/self/cmdline");
  if (!command_line) return arguments;
  std::string_view rest = *command_line;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return arguments;
}

}  // namespace platform
}  // namespace sevanto::autostart
