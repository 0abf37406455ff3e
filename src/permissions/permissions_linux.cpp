/*
 * Answers the permission questions for a Linux desktop and starts a settings program for a chosen
 * target. The target selects an ordered list of candidates, and the first one found on PATH is
 * started detached. The keystroke check searches for the tool first and contacts the X server only
 * when the tool is there.
 */
#include <X11/Xlib.h>

#include <filesystem>
#include <optional>
#include <span>

#include "permissions/permissions.h"
#include "process/process_runner.h"
#include "process/program_search.h"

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
  // Reached only by a value outside the enum; the empty list makes the caller answer
  // kSettingsNotOpenedText.
  return {};
}

bool display_has_xtest() {
  // A null name makes Xlib use DISPLAY. Every connection opened here must be closed before
  // returning, since each call makes a new one.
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

bool accessibility_trusted() { return process::find_program(kKeystrokeTool).has_value() && display_has_xtest(); }

Result<void> open_permission_settings(process::ProcessRunner& runner, PermissionSettingsTarget target) {
  for (const SettingsProgram& settings : settings_for(target)) {
    const std::optional<std::filesystem::path> program = process::find_program(settings.program);
    // Only a missing program leads to the next candidate; one that is found but cannot be started
    // ends the search with its error.
    if (!program) continue;
    // The found path is absolute and so holds a slash, which makes the runner use it as it is
    // instead of searching PATH again.
    Result<void> started = runner.start_detached({program->string(), settings.pane});
    if (!started) return fail(started.error_kind(), std::string(kSettingsStartFailedPrefix) + started.error());
    return {};
  }
  return fail(std::string(kSettingsNotOpenedText));
}

}  // namespace sevanto::permissions
