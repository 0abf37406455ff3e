// What the system says about the consents dictation needs (microphone,
// accessibility for the paste keystroke, automation of the paste), and
// opening the settings where the user grants them. Never shows a prompt.
//
// On Linux: the microphone is always "granted" (desktops have no per-app
// microphone consent outside sandboxes); accessibility is "granted" when the
// X server offers the XTEST extension and the keystroke tool xdotool is on
// PATH; paste automation is that same check (the paste is that keystroke);
// the settings are the desktop's own settings program.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::process {
class ProcessRunner;
}

namespace sevanto::permissions {

struct PermissionStatus {
  std::string microphone;        // "granted", "denied" or "not-determined"
  std::string accessibility;     // "granted" or "denied"
  std::string paste_automation;  // the same as accessibility
};

// {"microphone", "accessibility", "pasteAutomation"}, in this order.
nlohmann::ordered_json to_json(const PermissionStatus& status);

enum class PermissionSettingsTarget { kMicrophone, kAccessibility, kPasteAutomation };

// "microphone", "accessibility" or "pasteAutomation" exactly, or an object
// whose single key is one of them with a null value; else why not.
Result<PermissionSettingsTarget> decode_settings_target(const nlohmann::ordered_json& value);

inline constexpr std::string_view kSettingsNotOpenedText =
    "Unable to open system settings automatically: no desktop settings program was found. Open your desktop's "
    "settings yourself.";
inline constexpr std::string_view kSettingsStartFailedPrefix = "Unable to open system settings: ";

// The microphone text of PermissionStatus.
std::string microphone_authorization();

// Whether synthetic keystrokes can be sent: the X server (DISPLAY) has XTEST
// and the keystroke tool is on PATH. Opens its own short X connection, so it
// may be called from any thread.
bool accessibility_trusted();

// Asks the system afresh on every call; never fails. Thread-safe.
PermissionStatus request_permissions();

// Starts the first installed settings program for `target` through `runner`
// with an argument vector and does not wait for it (GNOME's panel, then
// KDE's module, then a stand-alone tool). Fails with kSettingsNotOpenedText
// when none is installed, or kSettingsStartFailedPrefix and the system's
// description when it cannot be started. Thread-safe.
Result<void> open_permission_settings(process::ProcessRunner& runner, PermissionSettingsTarget target);

}  // namespace sevanto::permissions
