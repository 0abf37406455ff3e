"""Launch at login, the launch kind with its restart marker, data locations,
the install identifier and permission status, through the real bridge."""
import os
import re
import shlex
import shutil
import tempfile
import time
import unittest

from harness import App, executable

ENTRY_NAME = "com.sevanto.desktop.desktop"


def exec_argv(entry_path):
    """The argument vector a desktop session starts from the entry's Exec
    line: the file's string escapes undone, "%%" made "%", then unquoted."""
    with open(entry_path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f]
    (value,) = [line[len("Exec="):] for line in lines if line.startswith("Exec=")]
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    value = re.sub(r"\\(.)", lambda m: escapes.get(m[1], "\\" + m[1]), value)
    return shlex.split(value.replace("%%", "%"))


def visible(app, label):
    return app.state()["windows"][label]["visible"]


class LaunchAtLoginTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="sevanto-autostart-")
        self.home = os.path.join(self.scratch, "home")
        self.entry = os.path.join(self.home, ".config", "autostart", ENTRY_NAME)
        self.marker = os.path.join(self.home, ".local", "share", "Sevanto", "restart-shows-window")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def write_marker(self, seconds_ago):
        os.makedirs(os.path.dirname(self.marker), exist_ok=True)
        with open(self.marker, "w") as f:
            f.write(str(int(time.time()) - seconds_ago))

    def test_a_start_from_the_autostart_entry_keeps_main_hidden(self):
        with App(home=self.home, onboarded=True) as app:
            app.wait_loaded()
            self.assertEqual(app.invoke("main", "launch_at_login_status"), ("ok", "disabled"))
            self.assertEqual(app.invoke("main", "set_launch_at_login", {"enabled": True}), ("ok", "enabled"))
            self.assertEqual(app.invoke("main", "launch_at_login_status"), ("ok", "enabled"))
            self.assertEqual(app.invoke("main", "set_launch_at_login"),
                             ("error", "Command set_launch_at_login is missing its argument enabled."))
            app.wait_stored_settings_flushed()

        argv = exec_argv(self.entry)
        self.assertEqual(argv, [os.path.realpath(executable()), "--autostart"])
        with App(args=argv[1:], home=self.home) as app:
            windows = app.wait_loaded()
            self.assertFalse(windows["main"]["visible"])
            time.sleep(0.5)
            self.assertFalse(visible(app, "main"), "main must stay hidden after a launch at login")
            self.assertEqual(app.invoke("companion", "set_launch_at_login", {"enabled": False}),
                             ("ok", "disabled"))
        self.assertFalse(os.path.exists(self.entry))

    def test_a_recent_restart_marker_makes_a_manual_launch_and_is_deleted(self):
        self.write_marker(seconds_ago=5)
        with App(args=["--autostart"], home=self.home) as app:
            app.wait_until(lambda: visible(app, "main"), what="main to be shown")
            self.assertFalse(os.path.exists(self.marker))

    def test_a_stale_restart_marker_is_ignored_and_deleted(self):
        with App(home=self.home, onboarded=True) as app:
            app.wait_stored_settings_flushed()
        self.write_marker(seconds_ago=700)
        with App(args=["--autostart"], home=self.home) as app:
            windows = app.wait_loaded()
            self.assertFalse(windows["main"]["visible"])
            self.assertFalse(os.path.exists(self.marker))


class DataLocationsTest(unittest.TestCase):
    def test_the_data_folder_follows_the_variable_and_the_history_does_not(self):
        data_dir = tempfile.mkdtemp(prefix="sevanto data ")
        try:
            with App(extra_env={"SEVANTO_DATA_DIR": data_dir}) as app:
                app.wait_loaded()
                status, locations = app.invoke("main", "data_locations")
                self.assertEqual(status, "ok", locations)
                data_home = app.env["XDG_DATA_HOME"]
                self.assertEqual(locations, {
                    "dataDir": data_dir,
                    "historyDb": os.path.join(data_home, "Sevanto", "local.sqlite3"),
                    "modelsRoot": os.path.join(data_home, "Sevanto", "quorvel", "models"),
                    "workDir": os.path.join(data_home, "Sevanto", "quorvel", "work"),
                    "cacheDir": os.path.join(data_home, "com.sevanto.desktop"),
                    "webViewDir": os.path.join(data_home, "com.sevanto.desktop", "webview"),
                })
                self.assertEqual(list(locations), ["dataDir", "historyDb", "modelsRoot", "workDir", "cacheDir",
                                                   "webViewDir"])
                # The folder named is the one the web view keeps the page's storage in.
                self.assertTrue(os.path.isdir(locations["webViewDir"]), locations["webViewDir"])

                status, device_id = app.invoke("main", "anonymous_device_id")
                self.assertEqual(status, "ok", device_id)
                self.assertRegex(device_id, r"^device-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                with open(os.path.join(data_dir, "device-id.json")) as f:
                    self.assertEqual(f.read(), '{\n  "id": "%s"\n}' % device_id)
                self.assertEqual(app.invoke("companion", "anonymous_device_id"), ("ok", device_id))
        finally:
            shutil.rmtree(data_dir, ignore_errors=True)


class PermissionsTest(unittest.TestCase):
    def test_status_and_a_refused_target(self):
        with App() as app:
            app.wait_loaded()
            # Xvfb offers XTEST and the test services install xdotool.
            expected = "granted" if shutil.which("xdotool") else "denied"
            self.assertEqual(app.invoke("main", "request_permissions"),
                             ("ok", {"microphone": "granted", "accessibility": expected,
                                     "pasteAutomation": expected}))
            status, text = app.invoke("main", "open_permission_settings", {"target": "Accessibility"})
            self.assertEqual(status, "error")
            self.assertTrue(text.startswith("Command open_permission_settings received an invalid value for target"),
                            text)


if __name__ == "__main__":
    unittest.main()
