/*
 * Converts between JSON and the permission types, and builds the status from the two system
 * checks. A settings target may arrive as a plain string or as a one-key object; both forms end in
 * the same table lookup and so share its error text. Nothing is remembered between calls.
 */
#include "permissions/permissions.h"

namespace sevanto::permissions {
namespace {

struct TargetName {
  std::string_view name;
  PermissionSettingsTarget target;
};

constexpr TargetName kTargets[] = {
    {"microphone", PermissionSettingsTarget::kMicrophone},
    {"accessibility", PermissionSettingsTarget::kAccessibility},
    {"pasteAutomation", PermissionSettingsTarget::kPasteAutomation},
};

// Compares exactly, so "Microphone" fails, and the error quotes the name as it was given.
Result<PermissionSettingsTarget> target_named(const std::string& name) {
  for (const TargetName& known : kTargets) {
    if (name == known.name) return known.target;
  }
  return fail("unknown variant \"" + name + "\", expected one of \"microphone\", \"accessibility\", "
              "\"pasteAutomation\"");
}

}  // namespace

nlohmann::ordered_json to_json(const PermissionStatus& status) {
  return {
      {"microphone", status.microphone},
      {"accessibility", status.accessibility},
      {"pasteAutomation", status.paste_automation},
  };
}

Result<PermissionSettingsTarget> decode_settings_target(const nlohmann::ordered_json& value) {
  if (value.is_string()) return target_named(value.get<std::string>());
  // {"accessibility": null} reads as "accessibility"; a second key or a non-null value gets the
  // general error below.
  if (value.is_object() && value.size() == 1 && value.begin().value().is_null()) {
    return target_named(value.begin().key());
  }
  return fail("expected \"microphone\", \"accessibility\" or \"pasteAutomation\"");
}

PermissionStatus request_permissions() {
  // One check fills both fields, so they cannot disagree within one status.
  const std::string keystrokes = accessibility_trusted() ? "granted" : "denied";
  return {
      .microphone = microphone_authorization(),
      .accessibility = keystrokes,
      .paste_automation = keystrokes,
  };
}

}  // namespace sevanto::permissions
