/*
 * Splits an accelerator text at each "+" and sorts the parts into modifier flags and key text.
 * parse_accelerator() trims a part and offers it to apply_modifier(), which compares its
 * normalized form with a word table; what does not match is added to the key unchanged. Order does
 * not matter, and the checks for a missing key or modifier come after the last part.
 */
#include "global_shortcut/accelerator.h"

#include <array>
#include <cctype>
#include <utility>

namespace sevanto::global_shortcut {
namespace {

std::string_view trimmed(std::string_view text) {
  // The cast is needed because std::isspace is undefined for negative char values, which bytes
  // above 0x7F can be.
  const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// Lower case without white space, "_" and "-": how modifier words compare.
std::string modifier_word(std::string_view part) {
  std::string word;
  for (char c : part) {
    if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-') continue;
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word;
}

// Sets the modifier a part names; false when the part is no modifier.
bool apply_modifier(std::string_view part, Modifiers& modifiers) {
  static const std::array<std::pair<std::string_view, bool Modifiers::*>, 17> kWords{{
      {"commandorcontrol", &Modifiers::primary},
      {"commandorctrl", &Modifiers::primary},
      {"cmdorcontrol", &Modifiers::primary},
      {"cmdorctrl", &Modifiers::primary},
      {"primary", &Modifiers::primary},
      {"mod", &Modifiers::primary},
      {"command", &Modifiers::command},
      {"cmd", &Modifiers::command},
      {"meta", &Modifiers::command},
      {"super", &Modifiers::command},
      {"control", &Modifiers::control},
      {"ctrl", &Modifiers::control},
      {"ctl", &Modifiers::control},
      {"alt", &Modifiers::alt},
      {"option", &Modifiers::alt},
      {"opt", &Modifiers::alt},
      {"shift", &Modifiers::shift},
  }};
  const std::string word = modifier_word(part);
  for (const auto& [name, flag] : kWords) {
    if (word == name) {
      // Setting a flag twice is harmless: "Ctrl+Control+A" reads like "Ctrl+A".
      modifiers.*flag = true;
      return true;
    }
  }
  return false;
}

}  // namespace

Result<Accelerator> parse_accelerator(std::string_view text) {
  if (trimmed(text).empty()) return fail(ErrorKind::kInvalidArgument, "A shortcut must not be empty.");
  Accelerator accelerator;
  std::string_view rest = text;
  while (true) {
    const std::size_t plus = rest.find('+');
    // Without a further "+", plus is npos and substr takes all that remains. "Ctrl++" yields
    // "Ctrl" and two empty parts, so it ends up with no key.
    const std::string_view part = trimmed(rest.substr(0, plus));
    if (!part.empty() && !apply_modifier(part, accelerator.modifiers)) {
      // Several key parts are joined again: "Ctrl+A+B" gives the key "A+B". Whether such a key
      // exists is not decided here.
      if (!accelerator.key.empty()) accelerator.key += '+';
      accelerator.key += part;
    }
    if (plus == std::string_view::npos) break;
    rest.remove_prefix(plus + 1);
  }
  if (accelerator.key.empty()) {
    return fail(ErrorKind::kInvalidArgument, "The shortcut " + std::string(trimmed(text)) + " names no key.");
  }
  // A key alone, or with Shift only, would be taken from every application
  // that types it.
  const Modifiers& held = accelerator.modifiers;
  if (!held.primary && !held.command && !held.control && !held.alt) {
    return fail(ErrorKind::kInvalidArgument,
                "The shortcut " + std::string(trimmed(text)) + " needs a modifier other than Shift.");
  }
  return accelerator;
}

}  // namespace sevanto::global_shortcut
