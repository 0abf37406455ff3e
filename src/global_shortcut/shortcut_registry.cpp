/*
 * Matches key presses to registered chords and remembers in down_, by key alone, which chord each
 * pressed key belonged to, so that a release is still recognised after the modifiers have changed.
 */
#include "global_shortcut/shortcut_registry.h"

namespace sevanto::global_shortcut {

const Registration* ShortcutRegistry::find(const KeyChord& chord) const {
  auto found = registrations_.find(chord);
  return found == registrations_.end() ? nullptr : &found->second;
}

void ShortcutRegistry::set(const KeyChord& chord, Registration registration) {
  registrations_[chord] = std::move(registration);
}

void ShortcutRegistry::remove(const KeyChord& chord) { registrations_.erase(chord); }

std::vector<KeyChord> ShortcutRegistry::chords() const {
  std::vector<KeyChord> chords;
  for (const auto& [chord, registration] : registrations_) chords.push_back(chord);
  return chords;
}

std::optional<ShortcutEvent> ShortcutRegistry::press(const KeyChord& chord) {
  // Checked by key, not by chord: a held key that repeats with other modifiers starts no second
  // shortcut.
  if (down_.contains(chord.key)) return std::nullopt;
  const Registration* registration = find(chord);
  if (registration == nullptr) return std::nullopt;
  down_[chord.key] = chord;
  return ShortcutEvent{*registration, ShortcutState::kPressed};
}

std::optional<ShortcutEvent> ShortcutRegistry::release(std::uint32_t key) {
  auto down = down_.find(key);
  if (down == down_.end()) return std::nullopt;
  // Copied, because the erase below destroys the map's own chord and find() still needs it.
  const KeyChord chord = down->second;
  down_.erase(down);
  const Registration* registration = find(chord);
  if (registration == nullptr) return std::nullopt;
  return ShortcutEvent{*registration, ShortcutState::kReleased};
}

}  // namespace sevanto::global_shortcut
