"""What the companion window asks of the main window, in the real app: show
the main window, hide the companion until the next dictation, and keep the
position the companion was dragged to."""
import json
import unittest

from harness import AppTestCase
from test_lifecycle import visible

HOTKEY = "CommandOrControl+Shift+Space"
SETTINGS_KEY = "sevanto-settings-v4"


class CompanionRequestsTest(AppTestCase):
    app_onboarded = True
    app_test_hooks = ("main", "companion")

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The main page listens to the companion from when it starts its dictation, which
        # then registers the hotkey; that registration shows the listeners are in place.
        cls.app.wait_until(lambda: cls.app.eval("main", f"""
            return await window.__SEVANTO_TEST_HOOKS__.core.globalShortcuts.isRegistered({json.dumps(HOTKEY)})"""),
                           what="the main page's dictation")

    def ask_main(self, event, payload):
        self.app.eval("companion", f"""
            await window.__SEVANTO_TEST_HOOKS__.core.send('main', {json.dumps(event)}, {json.dumps(payload)});
            return true""")

    def test_show_main_and_hide_the_companion(self):
        self.assertEqual(self.app.invoke("main", "plugin:window|hide", {"label": "main"})[0], "ok")
        self.assertEqual(self.app.invoke("main", "plugin:window|show", {"label": "companion"})[0], "ok")
        self.ask_main("companion-show-main", {})
        self.app.wait_until(lambda: visible(self.app, "main"), what="main to show")

        self.ask_main("companion-hide-requested", {})
        self.app.wait_until(lambda: not visible(self.app, "companion"), what="the companion to hide")
        self.app.wait_until(lambda: self.app.eval("main", "return document.querySelector('.status-banner')?.textContent")
                            == "Floating companion hidden until the next dictation.", what="the status line")

    def test_a_dragged_position_is_kept_in_whole_pixels(self):
        self.ask_main("companion-position-changed", {"x": 10.6, "y": 20.4})
        stored = lambda: json.loads(self.app.eval("main", f"return localStorage.getItem({json.dumps(SETTINGS_KEY)})")
                                    or "{}").get("companionPosition")
        self.app.wait_until(lambda: stored() == {"x": 11, "y": 20}, what="the stored position")


if __name__ == "__main__":
    unittest.main()
