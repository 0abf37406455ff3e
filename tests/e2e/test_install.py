"""The installed layout: `cmake --install` into a temporary prefix, the
installed copy started under Xvfb, its desktop entry and icons; and the
release archive the updater installs."""
import contextlib
import os
import shutil
import subprocess
import tarfile
import tempfile
import unittest

import harness
from harness import App

BUILD = os.path.dirname(os.path.dirname(harness.executable()))


def window_ids(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], capture_output=True,
                           text=True)
    return found.stdout.split()


def xprop(window, *properties):
    return subprocess.run(["xprop", "-id", window, *properties], capture_output=True, text=True).stdout


def main_window_properties():
    for window in window_ids("Sevanto"):
        properties = xprop(window, "WM_CLASS", "_NET_WM_ICON")
        if '"Sevanto"' in properties:
            return properties
    return ""


@contextlib.contextmanager
def installed_copy(executable):
    """Runs App() with `executable` instead of the build's own."""
    before = os.environ.get("SEVANTO_BIN")
    os.environ["SEVANTO_BIN"] = executable
    try:
        yield
    finally:
        if before is None:
            del os.environ["SEVANTO_BIN"]
        else:
            os.environ["SEVANTO_BIN"] = before


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="sevanto-prefix-")
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)

    def test_the_installed_copy_starts_with_its_resources_and_icon(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.prefix], check=True, capture_output=True)
        share = os.path.join(self.prefix, "share")
        for path in ("bin/sevanto", "share/sevanto", "share/sevanto/benchmark-5s.wav",
                     "share/sevanto/quorvel/whisper.cpp-LICENSE", "share/applications/com.sevanto.desktop.desktop",
                     "share/icons/hicolor/32x32/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/128x128/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/256x256/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/scalable/apps/com.sevanto.desktop.svg"):
            self.assertTrue(os.path.exists(os.path.join(self.prefix, path)), path)

        # The speech program stays runnable, and the installed copy finds it first.
        program = os.path.join(share, "sevanto", "quorvel", "whisper-cli")
        self.assertTrue(os.access(program, os.X_OK), program)

        entry = os.path.join(share, "applications", "com.sevanto.desktop.desktop")
        validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        with open(entry, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("\nIcon=com.sevanto.desktop\n", text)
        self.assertIn("\nStartupWMClass=Sevanto\n", text)

        with installed_copy(os.path.join(self.prefix, "bin", "sevanto")):
            with App() as app:
                app.wait_loaded()
                properties = app.wait_until(main_window_properties, what="the main window's properties")
                self.assertIn('WM_CLASS(STRING) = "sevanto", "Sevanto"', properties)
                self.assertIn("Icon (32 x 32)", properties)
                self.assertNotIn("no window icon", app.stderr())
                outcome, status = app.invoke("main", "quorvel_status")
                self.assertEqual((outcome, status["binaryPath"]), ("ok", program))

    def test_the_release_archive_holds_the_layout_and_starts(self):
        subprocess.run(["cmake", "--build", BUILD, "--target", "release_archive"], check=True, capture_output=True)
        archives = [name for name in os.listdir(BUILD) if name.endswith("-linux-x86_64.tar.gz")]
        self.assertEqual(len(archives), 1, archives)
        self.assertRegex(archives[0], r"^sevanto-\d+\.\d+\.\d+-linux-x86_64\.tar\.gz$")
        with tarfile.open(os.path.join(BUILD, archives[0])) as archive:
            names = archive.getnames()
            self.assertIn("bin/sevanto", names)
            self.assertIn("share/applications/com.sevanto.desktop.desktop", names)
            self.assertTrue(all(not name.startswith(("/", "..")) and ".." not in name.split("/") for name in names))
            # The names were checked above; older Pythons have no extraction filter.
            safe = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            archive.extractall(self.prefix, **safe)
        with installed_copy(os.path.join(self.prefix, "bin", "sevanto")):
            with App() as app:
                app.wait_loaded()
                self.assertEqual(app.invoke("main", "stop_dictation"), ("ok", "Dictation stopped"))


if __name__ == "__main__":
    unittest.main()
