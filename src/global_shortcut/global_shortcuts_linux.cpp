#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <array>
#include <iostream>
#include <optional>
#include <utility>

#include "core/app_services.h"
#include "global_shortcut/accelerator.h"
#include "global_shortcut/global_shortcuts.h"
#include "global_shortcut/x11_keys_linux.h"

namespace sevanto::global_shortcut {
namespace {

// The modifier bits the keyboard map gives Alt, Super and Num Lock (Mod1,
// Mod4 and Mod2 on most maps).
struct ModifierMasks {
  unsigned alt = Mod1Mask;
  unsigned super = Mod4Mask;
  unsigned num_lock = Mod2Mask;

  // The modifiers that tell shortcuts apart; the locks are not among them.
  unsigned significant() const { return ShiftMask | ControlMask | alt | super; }
};

ModifierMasks read_modifier_masks(Display* display) {
  ModifierMasks masks;
  if (unsigned alt = XkbKeysymToModifiers(display, XK_Alt_L); alt != 0) masks.alt = alt;
  if (unsigned super = XkbKeysymToModifiers(display, XK_Super_L); super != 0) masks.super = super;
  masks.num_lock = XkbKeysymToModifiers(display, XK_Num_Lock);
  return masks;
}

nlohmann::ordered_json event_payload(const ShortcutEvent& event) {
  return {
      {"shortcut", event.registration.accelerator},
      {"state", event.state == ShortcutState::kPressed ? "Pressed" : "Released"},
      {"handler", event.registration.target.handler},
  };
}

}  // namespace

struct GlobalShortcuts::Impl {
  explicit Impl(EventSink& sink) : events(sink) {}

  EventSink& events;
  ShortcutRegistry registry;
  GdkDisplay* gdk_display = nullptr;  // set once open
  Display* display = nullptr;
  Window root = 0;
  ModifierMasks masks;

  // Starts listening on GDK's display, once.
  Result<void> open() {
    if (display != nullptr) return {};
    GdkDisplay* gdk = gdk_display_get_default();
    if (gdk == nullptr || !GDK_IS_X11_DISPLAY(gdk)) {
      return fail(ErrorKind::kNotFound, "Global shortcuts need an X11 display.");
    }
    gdk_display = gdk;
    display = GDK_DISPLAY_XDISPLAY(gdk);
    root = DefaultRootWindow(display);
    masks = read_modifier_masks(display);
    // Without it a held key reports a release before each repeated press,
    // and a hold-to-talk shortcut would stop and start again.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display, True, &detectable);
    if (!detectable) {
      std::cerr << "[global-shortcut] the X server repeats held keys with releases; held shortcuts may repeat\n";
    }
    gdk_window_add_filter(nullptr, &Impl::filter, this);
    return {};
  }

  ~Impl() {
    if (display == nullptr) return;
    gdk_window_remove_filter(nullptr, &Impl::filter, this);
    // Grabs end with the connection anyway; release them only while GDK's
    // display is still open.
    if (gdk_display_get_default() != gdk_display) return;
    for (const KeyChord& chord : registry.chords()) ungrab(chord);
  }

  Result<KeyChord> chord_for(std::string_view text) const {
    Result<Accelerator> accelerator = parse_accelerator(text);
    if (!accelerator) return accelerator.failure();
    const std::string shown(text);
    std::optional<KeySym> keysym = keysym_for_key(accelerator->key);
    if (!keysym) {
      return fail(ErrorKind::kInvalidArgument,
                  "The shortcut " + shown + " names a key Sevanto does not know: " + accelerator->key + ".");
    }
    const KeyCode keycode = XKeysymToKeycode(display, *keysym);
    if (keycode == 0) {
      return fail(ErrorKind::kNotFound, "The shortcut " + shown + " needs the key " + accelerator->key +
                                            ", which this keyboard layout does not have.");
    }
    const Modifiers& wanted = accelerator->modifiers;
    unsigned modifiers = 0;
    // On Linux the primary modifier is Control, as on the keyboard's labels.
    if (wanted.primary || wanted.control) modifiers |= ControlMask;
    if (wanted.command) modifiers |= masks.super;
    if (wanted.alt) modifiers |= masks.alt;
    if (wanted.shift) modifiers |= ShiftMask;
    return KeyChord{keycode, modifiers};
  }

  // Every combination of Caps Lock and Num Lock: a grab matches the exact
  // modifier state, locks included.
  std::array<unsigned, 4> lock_combinations() const {
    return {0u, static_cast<unsigned>(LockMask), masks.num_lock, LockMask | masks.num_lock};
  }

  Result<void> grab(const KeyChord& chord, std::string_view text) {
    gdk_x11_display_error_trap_push(gdk_display);
    for (unsigned locks : lock_combinations()) {
      XGrabKey(display, static_cast<int>(chord.key), chord.modifiers | locks, root, False, GrabModeAsync,
               GrabModeAsync);
    }
    const int error = gdk_x11_display_error_trap_pop(gdk_display);
    if (error == 0) return {};
    // Some combinations may have been granted: give them back.
    ungrab(chord);
    if (error == BadAccess) {
      return fail(ErrorKind::kPermission, "Another application already uses the shortcut " + std::string(text) + ".");
    }
    return fail("Unable to register the shortcut " + std::string(text) + " (X error " + std::to_string(error) + ").");
  }

  // Waits for the server: once a shortcut is unregistered, another
  // application can take it at once.
  void ungrab(const KeyChord& chord) {
    gdk_x11_display_error_trap_push(gdk_display);
    for (unsigned locks : lock_combinations()) {
      XUngrabKey(display, static_cast<int>(chord.key), chord.modifiers | locks, root);
    }
    XSync(display, False);
    gdk_x11_display_error_trap_pop_ignored(gdk_display);
  }

  // Key events of our grabs arrive on the root window. While a grabbed key is
  // down the keyboard stays grabbed (also past an ungrab), so its release
  // reaches us whatever was let go first.
  static GdkFilterReturn filter(GdkXEvent* native, GdkEvent*, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const XEvent* event = static_cast<const XEvent*>(native);
    if ((event->type != KeyPress && event->type != KeyRelease) || event->xkey.window != impl->root) {
      return GDK_FILTER_CONTINUE;
    }
    const XKeyEvent& key = event->xkey;
    std::optional<ShortcutEvent> shortcut =
        key.type == KeyPress ? impl->registry.press({key.keycode, key.state & impl->masks.significant()})
                             : impl->registry.release(key.keycode);
    if (shortcut) {
      impl->events.emit_to(shortcut->registration.target.window, kShortcutEvent, event_payload(*shortcut));
    }
    return GDK_FILTER_REMOVE;
  }
};

GlobalShortcuts::GlobalShortcuts(EventSink& events) : impl_(std::make_unique<Impl>(events)) {}

GlobalShortcuts::~GlobalShortcuts() = default;

Result<void> GlobalShortcuts::register_shortcuts(const std::vector<std::string>& accelerators,
                                                 const ShortcutTarget& target) {
  if (Result<void> opened = impl_->open(); !opened) return opened;
  std::vector<std::pair<KeyChord, std::string_view>> wanted;
  for (const std::string& text : accelerators) {
    Result<KeyChord> chord = impl_->chord_for(text);
    if (!chord) return chord.failure();
    wanted.emplace_back(*chord, text);
  }
  // What each chord held before this call, to put back on a failure.
  std::vector<std::pair<KeyChord, std::optional<Registration>>> before;
  for (const auto& [chord, text] : wanted) {
    const Registration* held = impl_->registry.find(chord);
    before.emplace_back(chord, held != nullptr ? std::optional(*held) : std::nullopt);
    if (held == nullptr) {
      if (Result<void> grabbed = impl_->grab(chord, text); !grabbed) {
        before.pop_back();
        for (auto undo = before.rbegin(); undo != before.rend(); ++undo) {
          if (undo->second) {
            impl_->registry.set(undo->first, *undo->second);
          } else {
            impl_->registry.remove(undo->first);
            impl_->ungrab(undo->first);
          }
        }
        return grabbed;
      }
    }
    impl_->registry.set(chord, Registration{std::string(text), target});
  }
  return {};
}

Result<void> GlobalShortcuts::unregister_shortcuts(const std::vector<std::string>& accelerators) {
  if (Result<void> opened = impl_->open(); !opened) return opened;
  std::vector<KeyChord> chords;
  for (const std::string& text : accelerators) {
    Result<KeyChord> chord = impl_->chord_for(text);
    if (!chord) return chord.failure();
    chords.push_back(*chord);
  }
  for (const KeyChord& chord : chords) {
    if (impl_->registry.find(chord) == nullptr) continue;
    impl_->registry.remove(chord);
    impl_->ungrab(chord);
  }
  return {};
}

Result<bool> GlobalShortcuts::is_registered(std::string_view accelerator) {
  if (Result<void> opened = impl_->open(); !opened) return opened.failure();
  Result<KeyChord> chord = impl_->chord_for(accelerator);
  if (!chord) return chord.failure();
  return impl_->registry.find(*chord) != nullptr;
}

void GlobalShortcuts::suspend_grabs() {
  if (impl_->display == nullptr) return;
  for (const KeyChord& chord : impl_->registry.chords()) impl_->ungrab(chord);
}

void GlobalShortcuts::resume_grabs() {
  if (impl_->display == nullptr) return;
  // A grab another application took meanwhile stays lost; nothing to tell.
  for (const KeyChord& chord : impl_->registry.chords()) (void)impl_->grab(chord, "");
}

}  // namespace sevanto::global_shortcut
