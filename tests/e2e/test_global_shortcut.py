"""System-wide shortcuts in the real application: registered from the page
through the shell's global-shortcut facility, pressed on the X server, and
reported back to the page that registered them. Uses the test hook that test
builds put on window (window.__SEVANTO_TEST_HOOKS__)."""
import subprocess
import time
import unittest

from harness import App, AppTestCase
from test_lifecycle import viewable_window

CORE = "const core = window.__SEVANTO_TEST_HOOKS__.core;"


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=True).stdout


class GlobalShortcutTest(AppTestCase):
    app_test_hooks = ("main", "companion")

    @classmethod
    def tearDownClass(cls):
        # Before the app closes (a class cleanup, after this).
        xdotool("keyup", "ctrl", "shift", "alt", "space", "d")
        super().tearDownClass()

    def events(self, label="main"):
        return self.app.eval(label, "return window.shortcutEvents ?? null")

    def wait_for_events(self, expected, label="main"):
        return self.app.wait_until(lambda: self.events(label) == expected, timeout=10,
                                   what=f"the shortcut events {expected}; got {self.events(label)}")

    def test_a_registered_shortcut_reports_its_press_and_release_to_the_page(self):
        # Not the dictation hotkey: the main window registers that one for itself at start.
        registered = self.app.eval("main", CORE + """
            window.shortcutEvents = [];
            await core.globalShortcuts.register('CommandOrControl+Shift+F8',
                                                (event) => window.shortcutEvents.push(event));
            return await core.globalShortcuts.isRegistered('CommandOrControl+Shift+F8');""")
        self.assertTrue(registered)
        self.app.eval("companion", "window.shortcutEvents = [];")
        xdotool("keydown", "ctrl+shift+F8")
        pressed = [{"shortcut": "CommandOrControl+Shift+F8", "state": "Pressed"}]
        self.wait_for_events(pressed)
        xdotool("keyup", "F8", "shift", "ctrl")
        both = pressed + [{"shortcut": "CommandOrControl+Shift+F8", "state": "Released"}]
        self.wait_for_events(both)
        self.assertEqual(self.events("companion"), [])

        self.app.eval("main", CORE + "await core.globalShortcuts.unregister('CommandOrControl+Shift+F8');")
        xdotool("key", "ctrl+shift+F8")
        time.sleep(0.3)
        self.assertEqual(self.events(), both)

    def test_the_hotkey_manager_holds_what_the_system_confirms(self):
        result = self.app.eval("main", CORE + """
            window.shortcutEvents = [];
            window.manager = core.createShortcutManager();
            return await window.manager.update(
              [{role: 'dictation', shortcut: 'Alt+Shift+D'}, {role: 'pasteLast', shortcut: 'Alt+Shift+Nothing'}],
              (event) => window.shortcutEvents.push(event.state));""")
        self.assertEqual(result, {
            "registered": [{"role": "dictation", "shortcut": "Alt+Shift+D"}],
            "failures": [{"role": "pasteLast", "shortcut": "Alt+Shift+Nothing",
                          "message": "The shortcut Alt+Shift+Nothing names a key Sevanto does not know: Nothing."}],
            "stale": False,
        })
        xdotool("key", "alt+shift+d")
        self.wait_for_events(["Pressed", "Released"])
        probe = self.app.eval("main", "return await window.manager.probe('Alt+Shift+D');")
        self.assertEqual(probe, {"ok": True})
        self.app.eval("main", "await window.manager.dispose();")
        self.assertFalse(self.app.eval("main", CORE + "return await core.globalShortcuts.isRegistered('Alt+Shift+D');"))


class QuitWithShortcutsTest(unittest.TestCase):
    def test_quitting_while_holding_shortcuts_exits_zero(self):
        with App() as app:
            app.wait_loaded()
            app.wait_test_hooks(("main",))
            app.eval("main", CORE + "await core.globalShortcuts.register(['Alt+Shift+Q', 'Super+F7'], () => {});")
            window_id = viewable_window("Sevanto")
            xdotool("windowfocus", "--sync", window_id)
            xdotool("key", "--clearmodifiers", "ctrl+q")
            self.assertEqual(app.wait_exit(10), 0, app.stderr())


if __name__ == "__main__":
    unittest.main()
