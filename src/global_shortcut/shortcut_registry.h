// Which key chords Sevanto holds for which page, and which of them is down
// at the moment: turns the key presses and releases the system reports into
// one "Pressed" and one "Released" per physical press of a shortcut.
// Portable; not thread-safe (the facility uses it on the main thread only).
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sevanto::global_shortcut {

// A key and the modifiers held with it, in the platform's own codes.
struct KeyChord {
  std::uint32_t key = 0;
  std::uint32_t modifiers = 0;
  auto operator<=>(const KeyChord&) const = default;
};

// Where a shortcut's events go: a window's page and the handler it named
// when it registered.
struct ShortcutTarget {
  std::string window;
  std::uint32_t handler = 0;
};

struct Registration {
  std::string accelerator;  // as the page registered it; events carry it back unchanged
  ShortcutTarget target;
};

enum class ShortcutState { kPressed, kReleased };

struct ShortcutEvent {
  Registration registration;
  ShortcutState state = ShortcutState::kPressed;
};

class ShortcutRegistry {
 public:
  // The registration of `chord`, or nullptr.
  const Registration* find(const KeyChord& chord) const;
  // Registers `chord`, replacing what it had.
  void set(const KeyChord& chord, Registration registration);
  // Forgets `chord`. A press of it that is still down stays pending: when the
  // chord is registered again before the key comes up, the release reaches
  // the new registration.
  void remove(const KeyChord& chord);
  std::vector<KeyChord> chords() const;

  // A key press with these modifiers: "Pressed" when the chord is registered
  // and its key is not down already (held keys repeat their presses).
  std::optional<ShortcutEvent> press(const KeyChord& chord);
  // A key coming up, whatever modifiers are still held (they may have been
  // let go first): "Released" when a "Pressed" of that key is pending and its
  // chord is registered now.
  std::optional<ShortcutEvent> release(std::uint32_t key);

 private:
  std::map<KeyChord, Registration> registrations_;
  std::map<std::uint32_t, KeyChord> down_;  // key -> the registered chord it was pressed in
};

}  // namespace sevanto::global_shortcut
