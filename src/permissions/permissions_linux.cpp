#include <X11/Xlib.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "permissions/permissions.h"

namespace sevanto::permissions {
namespace {

constexpr const char* kKeystrokeTool = "xdotool";

// An installed settings program and the arguments that open the pane.
struct SettingsProgram {
  const char* program;
  const char* pane;
};

constexpr SettingsProgram kSoundSettings[] = {
    {"gnome-control-center", "sound"},
    {"systemsettings", "kcm_pulseaudio"},
    {"pavucontrol", "--tab=4"},  // its input devices
};
// Linux has no consent list for synthetic input; the desktop's accessibility
// settings are the nearest place a user looks.
constexpr SettingsProgram kAccessibilitySettings[] = {
    {"gnome-control-center", "universal-access"},
    {"systemsettings", "kcm_access"},
};

std::span<const SettingsProgram> settings_for(PermissionSettingsTarget target) {
  switch (target) {
    case PermissionSettingsTarget::kMicrophone: return kSoundSettings;
    case PermissionSettingsTarget::kAccessibility:
    case PermissionSettingsTarget::kPasteAutomation: return kAccessibilitySettings;
  }
  return {};
}

// The program's file in an absolute PATH entry; empty and relative entries
// are skipped so nothing is picked up from the working folder.
std::optional<std::filesystem::path> find_on_path(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::filesystem::path folder(rest.substr(0, colon));
    if (folder.is_absolute()) {
      const std::filesystem::path candidate = folder / name;
      struct stat metadata {};
      if (::stat(candidate.c_str(), &metadata) == 0 && S_ISREG(metadata.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

bool display_has_xtest() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  int opcode = 0;
  int event = 0;
  int error = 0;
  const bool present = XQueryExtension(display, "XTEST", &opcode, &event, &error) != False;
  XCloseDisplay(display);
  return present;
}

}  // namespace

std::string microphone_authorization() { return "granted"; }

bool accessibility_trusted() { return find_on_path(kKeystrokeTool).has_value() && display_has_xtest(); }

Result<void> open_permission_settings(PermissionSettingsTarget target) {
  for (const SettingsProgram& settings : settings_for(target)) {
    const std::optional<std::filesystem::path> program = find_on_path(settings.program);
    if (!program) continue;
    std::vector<gchar*> argv = {const_cast<gchar*>(program->c_str()), const_cast<gchar*>(settings.pane), nullptr};
    GError* error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib starts the program through an
    // intermediate child, so it runs on its own and leaves no zombie.
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
      std::string message = std::string(kSettingsStartFailedPrefix) + error->message;
      g_error_free(error);
      return fail(message);
    }
    return {};
  }
  return fail(std::string(kSettingsNotOpenedText));
}

}  // namespace sevanto::permissions
