"""The privacy section in the real app: the storage rows name the folders of
this run's XDG locations, and the paste permissions follow the keystroke
check (XTEST and xdotool) with and without xdotool on PATH."""
import os
import stat
import tempfile
import unittest

from harness import App
from test_update_screens import open_settings_section

ROWS = """
return [...document.querySelectorAll('.privacy-storage__list dd')].map((row) => row.textContent.split(' — ')[0]);"""
PERMISSIONS = """
return [...document.querySelectorAll('.permission-item')].map((item) => [item.dataset.permission,
  item.querySelector('.permission-chip').textContent, item.querySelector('button')?.textContent ?? null]);"""


def bin_folder(with_xdotool):
    """A PATH of its own: a stand-in xdotool (only its presence is checked) or nothing at all."""
    folder = tempfile.mkdtemp(prefix="sevanto-e2e-bin-")
    if with_xdotool:
        path = os.path.join(folder, "xdotool")
        with open(path, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(path, stat.S_IRWXU)
    return folder


class PrivacyScreenTest(unittest.TestCase):
    def open_privacy(self, with_xdotool):
        app = App(onboarded=True, extra_env={"PATH": bin_folder(with_xdotool)})
        self.addCleanup(app.close)
        try:
            open_settings_section(app, "Privacy")
        except BaseException:
            app.close()  # the next subtest's start would hand over to it
            raise
        return app

    def test_storage_rows_name_this_runs_folders(self):
        app = self.open_privacy(with_xdotool=True)
        app.eval("main", "document.querySelector('.privacy-storage').open = true; return true;")
        data_home = os.path.join(app.home, ".local", "share")
        expected = [
            os.path.join(data_home, "Sevanto"),
            os.path.join(data_home, "Sevanto", "local.sqlite3"),
            os.path.join(data_home, "Sevanto", "quorvel", "models"),
            os.path.join(data_home, "Sevanto", "quorvel", "work"),
            os.path.join(data_home, "com.sevanto.desktop"),
            "usually " + os.path.join(data_home, "com.sevanto.desktop", "webview"),
        ]
        self.assertEqual(app.wait_until(lambda: (rows := app.eval("main", ROWS)) == expected and rows,
                                        what="the storage rows"), expected)
        self.assertTrue(app.eval("main", "return document.querySelector('.privacy-storage p').textContent.startsWith("
                                         "'The folders Sevanto is using on this computer right now.');"))

    def test_paste_permissions_follow_the_keystroke_check(self):
        cases = [
            (True, [["microphone", "Ready", None], ["accessibility", "Ready", None], ["pasteAutomation", "Ready", None]]),
            (False, [["microphone", "Ready", None], ["accessibility", "Needs permission", None],
                     ["pasteAutomation", "Needs permission", None]]),
        ]
        for with_xdotool, rows in cases:
            with self.subTest(with_xdotool=with_xdotool):
                app = self.open_privacy(with_xdotool)
                self.assertEqual(app.wait_until(lambda: (shown := app.eval("main", PERMISSIONS)) == rows and shown,
                                                what="the permission rows"), rows)
                if not with_xdotool:
                    self.assertIn("xdotool", app.eval("main", "return document.querySelector("
                                                              "'[data-permission=\"pasteAutomation\"] small').textContent;"))
                app.close()


if __name__ == "__main__":
    unittest.main()
