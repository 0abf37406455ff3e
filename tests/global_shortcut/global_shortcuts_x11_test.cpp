// The real X server (Xvfb): shortcuts registered on GDK's display, keys
// pressed by xdotool through XTEST, events read from the GDK filter.
// gtest first: the X headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "global_shortcut/global_shortcuts.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "core/command_table.h"
#include "global_shortcut/global_shortcut_commands.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"

namespace sevanto::global_shortcut {
namespace {

using json = nlohmann::ordered_json;

// Runs xdotool with these arguments and waits for it.
void xdotool(std::initializer_list<const char*> args) {
  // The strings are borrowed from the caller; const is cast away only because g_spawn_sync takes a
  // gchar**, and the list must end in a null pointer.
  std::vector<char*> argv{const_cast<char*>("xdotool")};
  for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
  argv.push_back(nullptr);
  gint status = 0;
  GError* error = nullptr;
  // Blocks this thread until xdotool exits, so the main loop does not run meanwhile and the key
  // events wait in the queue until settle() handles them.
  const gboolean ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                                    nullptr, &status, &error);
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
  // on.
  ASSERT_TRUE(ran) << (error != nullptr ? error->message : "xdotool did not start");
  ASSERT_TRUE(g_spawn_check_wait_status(status, nullptr)) << "xdotool failed";
}

// The line RecordingApp writes for one shortcut event to "main".
std::string event_line(const std::string& shortcut, const char* state, int handler = 7,
                       const std::string& window = "main") {
  // The JSON is ordered, so the text can be compared exactly: event_line("Alt+F9", "Pressed")
  // gives emit main global-shortcut {"shortcut":"Alt+F9","state":"Pressed","handler":7}.
  return "emit " + window + " global-shortcut " +
         json{{"shortcut", shortcut}, {"state", state}, {"handler", handler}}.dump();
}

// Gives each test its own GlobalShortcuts, which reports into app_, and reads the result back as
// text lines. A test registers, lets xdotool press keys, then calls next_events(), which pumps the
// GTK main loop on this thread; without that pumping no event would be handled. A second X
// connection, opened on demand, plays another application that competes for the same keys.
class GlobalShortcutsX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and leaves shortcuts_ null, which is how TearDown knows that
    // there is nothing to undo.
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no X display";
    shortcuts_ = std::make_unique<GlobalShortcuts>(app_);
  }

  void TearDown() override {
    if (shortcuts_ == nullptr) return;
    // Key state lives in the X server and not in the test, so a key that a failed test left down
    // would spoil the next one.
    xdotool({"keyup", "ctrl", "shift", "alt", "super", "space", "k"});
    shortcuts_.reset();
    // Closing the connection also drops the key grabs it holds, so the next test finds these keys
    // free.
    if (other_client_ != nullptr) XCloseDisplay(other_client_);
  }

  Display* display() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

  // Handles every event the X server has produced so far.
  void settle() {
    // The sync brings in what the server has sent, and the inner loop handles it without blocking.
    // Handling an event can send new requests, whose own events come only with a later sync, hence
    // more than one round.
    for (int round = 0; round < 3; ++round) {
      gdk_display_sync(gdk_display_get_default());
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
    }
  }

  // The events since the last call, once there are `count` of them (or
  // after 5 s), and any that follow at once.
  std::vector<std::string> next_events(std::size_t count = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // With a count of 0 this loop never runs, since the size cannot be below seen_. A test that
    // expects silence therefore gets its answer after one settle() instead of waiting 5 s.
    while (app_.lines().size() < seen_ + count && std::chrono::steady_clock::now() < deadline) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Picks up events beyond the expected count, so that a surplus press or release shows up in
    // the comparison instead of passing unnoticed.
    settle();
    const std::vector<std::string> lines = app_.lines();
    // Copies only what no earlier call has returned. With seen_ at 2 and four lines recorded, it
    // returns the third and fourth, and seen_ becomes 4.
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(seen_), lines.end());
    seen_ = lines.size();
    return fresh;
  }

  void register_or_fail(std::vector<std::string> accelerators, std::uint32_t handler = 7) {
    // The window name and handler number given here come back in each event, and the defaults
    // agree with those of event_line().
    Result<void> registered = shortcuts_->register_shortcuts(accelerators, {"main", handler});
    ASSERT_TRUE(registered) << registered.error();
  }

  bool is_registered(const char* accelerator) {
    Result<bool> registered = shortcuts_->is_registered(accelerator);
    // Not an ASSERT, because those need a function that returns void. An error is recorded as a
    // failure and then answers false.
    EXPECT_TRUE(registered) << registered.error();
    return registered && *registered;
  }

  // Another X client grabs `keysym` with exactly `modifiers`; answers the X
  // error code of the grab (0 when granted).
  int grab_in_another_client(KeySym keysym, unsigned modifiers) {
    // The connection is opened once and kept, since the grabs it was granted last only as long as
    // it does. An answer of -1 means that it could not be opened.
    if (other_client_ == nullptr) other_client_ = XOpenDisplay(nullptr);
    if (other_client_ == nullptr) return -1;
    // An X error handler is a plain function pointer, so the lambda cannot capture anything; a
    // static is reachable without a capture. It outlives the call and so is cleared each time.
    static int error_code = 0;
    error_code = 0;
    // Xlib has one error handler for the whole process, so the old one is kept and put back as
    // soon as the grab is decided.
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent* error) {
      error_code = error->error_code;
      return 0;
    });
    XGrabKey(other_client_, XKeysymToKeycode(other_client_, keysym), modifiers, DefaultRootWindow(other_client_),
             False, GrabModeAsync, GrabModeAsync);
    // XGrabKey returns before the server has answered. The sync waits until a refusal, if there is
    // one, has reached the handler above; restoring the old handler earlier would send the error
    // there.
    XSync(other_client_, False);
    XSetErrorHandler(previous);
    return error_code;
  }

  testing::RecordingApp app_;
  // Declared after app_ and therefore destroyed before it, as it sends its events there.
  std::unique_ptr<GlobalShortcuts> shortcuts_;
  Display* other_client_ = nullptr;
  // How many of app_'s lines next_events() has already returned.
  std::size_t seen_ = 0;
};

using Events = std::vector<std::string>;

TEST_F(GlobalShortcutsX11Test, ATapReportsOnePressAndOneReleaseWithTheTextAsRegistered) {
  struct Case {
    const char* accelerator;
    const char* keys;  // as xdotool writes them
  };
  const Case cases[] = {
      {"CommandOrControl+Shift+Space", "ctrl+shift+space"},
      {"alt+shift+d", "alt+shift+d"},
      {"Super+F5", "super+F5"},
      {"Control+Alt+ArrowUp", "ctrl+alt+Up"},
      {"Ctrl+Shift+KeyK", "ctrl+shift+k"},
      // The recorder writes the character a shifted key gives.
      {"CommandOrControl+Shift+!", "ctrl+shift+1"},
      {"Alt+Shift+Digit7", "alt+shift+7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accelerator);
    register_or_fail({c.accelerator});
    xdotool({"key", c.keys});
    // The event carries the spelling of the registration, not a normalised one: alt+shift+d comes
    // back in lower case.
    EXPECT_EQ(next_events(2), (Events{event_line(c.accelerator, "Pressed"), event_line(c.accelerator, "Released")}));
    // Each row gives its keys back, so that the next one starts with nothing registered.
    ASSERT_TRUE(shortcuts_->unregister_shortcuts({c.accelerator}));
  }
}

TEST_F(GlobalShortcutsX11Test, OtherModifiersOnTheSameKeyPassBy) {
  register_or_fail({"CommandOrControl+Shift+Space"});
  // Each chord differs from the registered one by its modifiers alone: Shift missing, Control
  // missing, Alt added, and none at all.
  xdotool({"key", "ctrl+space", "shift+space", "ctrl+alt+shift+space", "space"});
  EXPECT_EQ(next_events(), Events{});
}

TEST_F(GlobalShortcutsX11Test, AHoldPastTheRepeatDelayIsOnePressAndOneRelease) {
  register_or_fail({"CommandOrControl+Shift+Space"});
  xdotool({"keydown", "ctrl+shift+space"});
  // The server starts repeating a held key after 660 ms.
  xdotool({"sleep", "1.2"});
  // By now the key has been down for about twice the repeat delay. Repeats reported as presses
  // would stand behind the first one here, because next_events() also returns what follows.
  EXPECT_EQ(next_events(1), Events{event_line("CommandOrControl+Shift+Space", "Pressed")});
  xdotool({"keyup", "space", "shift", "ctrl"});
  EXPECT_EQ(next_events(1), Events{event_line("CommandOrControl+Shift+Space", "Released")});
}

TEST_F(GlobalShortcutsX11Test, TheReleaseArrivesWhenTheModifiersWereLetGoFirst) {
  register_or_fail({"Ctrl+Shift+K"});
  xdotool({"keydown", "ctrl+shift+k"});
  // K stays down while the modifiers go, so its release comes with a modifier state that no longer
  // fits the shortcut. Matching releases by modifiers would lose it.
  xdotool({"keyup", "ctrl"});
  xdotool({"keyup", "shift"});
  EXPECT_EQ(next_events(1), Events{event_line("Ctrl+Shift+K", "Pressed")});
  xdotool({"keyup", "k"});
  EXPECT_EQ(next_events(1), Events{event_line("Ctrl+Shift+K", "Released")});
}

TEST_F(GlobalShortcutsX11Test, CapsLockAndNumLockDoNotStopAShortcut) {
  register_or_fail({"CommandOrControl+Shift+Space"});
  // X counts both locks as modifiers and matches a key grab against the exact modifier state, so
  // each lock alone and the two together are separate cases.
  const std::vector<std::vector<const char*>> locks = {{"Caps_Lock"}, {"Num_Lock"}, {"Caps_Lock", "Num_Lock"}};
  for (const std::vector<const char*>& lock : locks) {
    SCOPED_TRACE(lock.size() == 2 ? "both" : lock[0]);
    for (const char* key : lock) xdotool({"key", key});
    xdotool({"key", "ctrl+shift+space"});
    // A second tap switches the lock off again, so that neither the next round nor the next test
    // inherits it.
    for (const char* key : lock) xdotool({"key", key});
    EXPECT_EQ(next_events(2), (Events{event_line("CommandOrControl+Shift+Space", "Pressed"),
                                      event_line("CommandOrControl+Shift+Space", "Released")}));
  }
}

TEST_F(GlobalShortcutsX11Test, AShortcutAnotherClientHoldsIsRefusedAndNothingOfTheCallStays) {
  ASSERT_EQ(grab_in_another_client(XK_j, ControlMask | Mod1Mask), 0);
  // The free shortcut stands first and the taken one second, so the call fails with one shortcut
  // already accepted and has to undo it.
  Result<void> registered = shortcuts_->register_shortcuts({"Ctrl+Alt+1", "Ctrl+Alt+J"}, {"main", 7});
  ASSERT_FALSE(registered);
  EXPECT_EQ(registered.error(), "Another application already uses the shortcut Ctrl+Alt+J.");
  EXPECT_EQ(registered.error_kind(), ErrorKind::kPermission);
  EXPECT_FALSE(is_registered("Ctrl+Alt+J"));
  EXPECT_FALSE(is_registered("Ctrl+Alt+1"));
  // Ctrl+Alt+1 was given back: the other client can take it now.
  EXPECT_EQ(grab_in_another_client(XK_1, ControlMask | Mod1Mask), 0);
}

TEST_F(GlobalShortcutsX11Test, AnUnregisteredShortcutSendsNothing) {
  register_or_fail({"CommandOrControl+Shift+Space", "CommandOrControl+Shift+V"});
  // Alt+F9 was never registered; asking to remove it is not an error and does not keep the other
  // one from being removed.
  ASSERT_TRUE(shortcuts_->unregister_shortcuts({"CommandOrControl+Shift+Space", "Alt+F9"}));
  EXPECT_FALSE(is_registered("CommandOrControl+Shift+Space"));
  EXPECT_TRUE(is_registered("CommandOrControl+Shift+V"));
  // The removed shortcut is pressed first. Once the events of the second have arrived, those of
  // the first would have arrived too.
  xdotool({"key", "ctrl+shift+space", "ctrl+shift+v"});
  EXPECT_EQ(next_events(2), (Events{event_line("CommandOrControl+Shift+V", "Pressed"),
                                    event_line("CommandOrControl+Shift+V", "Released")}));
}

TEST_F(GlobalShortcutsX11Test, AReleaseDuringAHoldReachesTheRegistrationMadeMeanwhile) {
  register_or_fail({"CommandOrControl+Shift+Space"});
  xdotool({"keydown", "ctrl+shift+space"});
  EXPECT_EQ(next_events(1), Events{event_line("CommandOrControl+Shift+Space", "Pressed")});
  // What the front end does when its window gains focus: release, register again.
  ASSERT_TRUE(shortcuts_->unregister_shortcuts({"CommandOrControl+Shift+Space"}));
  // The new handler number tells the two registrations apart: the press went to 7, and the release
  // of the same hold must go to 8.
  register_or_fail({"CommandOrControl+Shift+Space"}, 8);
  xdotool({"keyup", "space", "shift", "ctrl"});
  EXPECT_EQ(next_events(1), Events{event_line("CommandOrControl+Shift+Space", "Released", 8)});
  // And it still works afterwards.
  xdotool({"key", "ctrl+shift+space"});
  EXPECT_EQ(next_events(2), (Events{event_line("CommandOrControl+Shift+Space", "Pressed", 8),
                                    event_line("CommandOrControl+Shift+Space", "Released", 8)}));
}

TEST_F(GlobalShortcutsX11Test, AReleaseAfterTheShortcutWentForGoodSendsNothing) {
  register_or_fail({"CommandOrControl+Shift+Space"});
  xdotool({"keydown", "ctrl+shift+space"});
  EXPECT_EQ(next_events(1), Events{event_line("CommandOrControl+Shift+Space", "Pressed")});
  ASSERT_TRUE(shortcuts_->unregister_shortcuts({"CommandOrControl+Shift+Space"}));
  xdotool({"keyup", "space", "shift", "ctrl"});
  // The press was reported, but nothing is registered for these keys any more when they come up,
  // so the release has no receiver.
  EXPECT_EQ(next_events(), Events{});
}

TEST_F(GlobalShortcutsX11Test, RegisteringTheSameKeysAgainMovesThemToTheNewHandler) {
  register_or_fail({"CommandOrControl+Shift+Space"}, 1);
  // CommandOrControl means Control here, so both texts name the same keys. The second registration
  // replaces the text and the handler of the first instead of adding a second report for each tap.
  register_or_fail({"Ctrl+Shift+Space"}, 2);
  // The question is about the keys and not the spelling, so the replaced text still answers true.
  EXPECT_TRUE(is_registered("CommandOrControl+Shift+Space"));
  xdotool({"key", "ctrl+shift+space"});
  EXPECT_EQ(next_events(2), (Events{event_line("Ctrl+Shift+Space", "Pressed", 2),
                                    event_line("Ctrl+Shift+Space", "Released", 2)}));
}

TEST_F(GlobalShortcutsX11Test, KeysItCannotMapAreRefusedWithAReadableText) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ctrl+Shift+Dead", "The shortcut Ctrl+Shift+Dead names a key Sevanto does not know: Dead."},
      {"Ctrl+Shift+ж", "The shortcut Ctrl+Shift+ж needs the key ж, which this keyboard layout does not have."},
      {"CommandOrControl+Shift+", "The shortcut CommandOrControl+Shift+ names no key."},
      {"A", "The shortcut A needs a modifier other than Shift."},
      {"+A", "The shortcut +A needs a modifier other than Shift."},
      {"Space", "The shortcut Space needs a modifier other than Shift."},
      {"Shift+Space", "The shortcut Shift+Space needs a modifier other than Shift."},
      {" ", "A shortcut must not be empty."},
  };
  for (const auto& [accelerator, message] : cases) {
    // A valid shortcut leads each call, so the check after the loop also shows that a refused call
    // leaves nothing registered.
    Result<void> registered = shortcuts_->register_shortcuts({"Alt+Shift+D", accelerator}, {"main", 7});
    ASSERT_FALSE(registered) << accelerator;
    EXPECT_EQ(registered.error(), message);
    // A text that cannot be mapped gives the same error here, not a plain false, so a caller can
    // tell a bad shortcut from a free one.
    Result<bool> asked = shortcuts_->is_registered(accelerator);
    ASSERT_FALSE(asked);
    EXPECT_EQ(asked.error(), message);
  }
  EXPECT_FALSE(is_registered("Alt+Shift+D"));
}

// Super is a modifier of its own (Mod4), never Control: the grab leaves
// Control+Shift+K to the other applications and holds Super+Shift+K.
TEST_F(GlobalShortcutsX11Test, SuperGrabsMod4AndNotControl) {
  for (const char* accelerator : {"Super+Shift+K", "Meta+Shift+K"}) {
    SCOPED_TRACE(accelerator);
    register_or_fail({accelerator});
    EXPECT_EQ(grab_in_another_client(XK_k, ControlMask | ShiftMask), 0);
    // BadAccess is the X server's answer when another client holds the combination, which shows
    // that the grab is really on Mod4.
    EXPECT_EQ(grab_in_another_client(XK_k, Mod4Mask | ShiftMask), BadAccess);
    // Takes the other client out of the key presses below, which then concern this program's own
    // grabs only.
    XUngrabKey(other_client_, XKeysymToKeycode(other_client_, XK_k), ControlMask | ShiftMask,
               DefaultRootWindow(other_client_));
    // Xlib buffers requests; without the sync xdotool could press the keys before the server has
    // seen the ungrab.
    XSync(other_client_, False);
    // Both chords are pressed but one press and one release are expected, so a grab that also
    // covered Control would show as extra events.
    xdotool({"key", "super+shift+k", "ctrl+shift+k"});
    EXPECT_EQ(next_events(2), (Events{event_line(accelerator, "Pressed"), event_line(accelerator, "Released")}));
    ASSERT_TRUE(shortcuts_->unregister_shortcuts({accelerator}));
  }
}

TEST_F(GlobalShortcutsX11Test, TheCommandsSendTheEventsToTheCallingWindow) {
  CommandTable table;
  add_global_shortcut_commands(table, *shortcuts_);
  testing::CommandHarness harness(table);
  // The braces make a JSON array with one string in it, since the command takes a list of
  // shortcuts.
  const json shortcuts = {"Alt+Shift+D"};
  // The calling window is named companion, unlike the main used elsewhere, so an event sent to a
  // fixed window would fail below.
  Result<json> registered = harness.invoke("plugin:global-shortcut|register",
                                           {{"shortcuts", shortcuts}, {"handler", 3}}, std::chrono::seconds(1),
                                           "companion");
  ASSERT_TRUE(registered) << registered.error();
  EXPECT_EQ(*registered, nullptr);
  EXPECT_EQ(*harness.invoke("plugin:global-shortcut|is_registered", {{"shortcut", "alt+shift+d"}}), true);
  xdotool({"key", "alt+shift+d"});
  EXPECT_EQ(next_events(2), (Events{event_line("Alt+Shift+D", "Pressed", 3, "companion"),
                                    event_line("Alt+Shift+D", "Released", 3, "companion")}));
  EXPECT_EQ(*harness.invoke("plugin:global-shortcut|unregister", {{"shortcuts", shortcuts}}), nullptr);
  EXPECT_EQ(*harness.invoke("plugin:global-shortcut|is_registered", {{"shortcut", "Alt+Shift+D"}}), false);

  // The handler number is left out on purpose: without it there is nowhere to send events, and the
  // call is refused as a bad argument.
  Result<json> refused = harness.invoke("plugin:global-shortcut|register", {{"shortcuts", shortcuts}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error_kind(), ErrorKind::kInvalidArgument);
  Result<json> unknown = harness.invoke("plugin:global-shortcut|is_registered", {{"shortcut", "Alt+Nothing"}});
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error(), "The shortcut Alt+Nothing names a key Sevanto does not know: Nothing.");
}

}  // namespace
}  // namespace sevanto::global_shortcut
