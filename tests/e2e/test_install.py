"""The installation: scripts/install into a temporary prefix from this
build's release archive, the installed copy started under Xvfb, its desktop
entry and icons, and scripts/uninstall; and the release archive itself."""
import contextlib
import glob
import os
import shutil
import subprocess
import tarfile
import tempfile
import unittest

import harness
from harness import App

BUILD = os.path.dirname(os.path.dirname(harness.executable()))
INSTALL = os.path.join(harness.REPO, "scripts", "install")
UNINSTALL = os.path.join(harness.REPO, "scripts", "uninstall")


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
        self.home = tempfile.mkdtemp(prefix="sevanto-home-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def test_install_starts_the_copy_and_uninstall_leaves_only_the_users_data(self):
        subprocess.run(["cmake", "--build", BUILD, "--target", "release_archive"], check=True, capture_output=True)
        archive, = glob.glob(os.path.join(BUILD, "sevanto-*-linux-x86_64.tar.gz"))
        version = archive.rsplit("sevanto-", 1)[1].split("-linux")[0]
        installed = subprocess.run([INSTALL, "--archive", archive, self.prefix], capture_output=True, text=True)
        self.assertEqual(installed.returncode, 0, installed.stderr)

        root = os.path.join(self.prefix, "lib", "sevanto")
        program = os.path.join(self.prefix, "bin", "sevanto")
        self.assertEqual(os.readlink(os.path.join(root, "current")), os.path.join("versions", version))
        self.assertEqual(os.path.realpath(program), os.path.join(root, "versions", version, "bin", "sevanto"))
        for path in ("share/applications/com.sevanto.desktop.desktop",
                     "share/icons/hicolor/32x32/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/128x128/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/256x256/apps/com.sevanto.desktop.png",
                     "share/icons/hicolor/scalable/apps/com.sevanto.desktop.svg"):
            self.assertTrue(os.path.exists(os.path.join(self.prefix, path)), path)
        self.assertEqual(subprocess.run([program, "--version"], capture_output=True, text=True).stdout,
                         f"Sevanto {version}\n")

        entry = os.path.join(self.prefix, "share", "applications", "com.sevanto.desktop.desktop")
        validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        with open(entry, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(f"\nExec={program}\n", text)
        self.assertIn("\nIcon=com.sevanto.desktop\n", text)
        self.assertIn("\nStartupWMClass=Sevanto\n", text)

        # The speech program stays runnable, and the installed copy finds it first.
        whisper_cli = os.path.join(root, "versions", version, "share", "sevanto", "quorvel", "whisper-cli")
        self.assertTrue(os.access(whisper_cli, os.X_OK), whisper_cli)
        with installed_copy(program):
            with App(home=self.home) as app:
                app.wait_loaded()
                properties = app.wait_until(main_window_properties, what="the main window's properties")
                self.assertIn('WM_CLASS(STRING) = "sevanto", "Sevanto"', properties)
                self.assertIn("Icon (32 x 32)", properties)
                self.assertNotIn("no window icon", app.stderr())
                outcome, status = app.invoke("main", "quorvel_status")
                self.assertEqual((outcome, status["binaryPath"]), ("ok", whisper_cli))
        history = os.path.join(self.home, ".local", "share", "Sevanto", "local.sqlite3")
        self.assertTrue(os.path.exists(history))

        removed = subprocess.run([UNINSTALL, self.prefix], capture_output=True, text=True,
                                 env={**os.environ, "HOME": self.home, "XDG_DATA_HOME": os.path.join(self.home, ".local", "share")})
        self.assertEqual(removed.returncode, 0, removed.stderr)
        self.assertIn(os.path.join(self.home, ".local", "share", "Sevanto"), removed.stdout)
        self.assertIn(os.path.join(self.home, ".local", "share", "com.sevanto.desktop"), removed.stdout)
        left = []
        for folder, dirs, files in os.walk(self.prefix):
            left += [os.path.relpath(os.path.join(folder, name), self.prefix) for name in files]
            left += [os.path.relpath(os.path.join(folder, name), self.prefix) for name in dirs
                     if os.path.islink(os.path.join(folder, name)) or "sevanto" in name.lower()]
        self.assertEqual(left, [])
        self.assertTrue(os.path.exists(history), "the history stays")

    def test_the_release_archive_holds_the_layout_and_starts(self):
        subprocess.run(["cmake", "--build", BUILD, "--target", "release_archive"], check=True, capture_output=True)
        archives = [name for name in os.listdir(BUILD) if name.endswith("-linux-x86_64.tar.gz")]
        self.assertEqual(len(archives), 1, archives)
        self.assertRegex(archives[0], r"^sevanto-\d+\.\d+\.\d+-linux-x86_64\.tar\.gz$")
        with tarfile.open(os.path.join(BUILD, archives[0])) as archive:
            names = archive.getnames()
            self.assertIn("bin/sevanto", names)
            self.assertIn("share/applications/com.sevanto.desktop.desktop", names)
            self.assertIn("share/sevanto/version", names)
            self.assertTrue(all(not name.startswith(("/", "..")) and ".." not in name.split("/") for name in names))
            # The names were checked above; older Pythons have no extraction filter.
            safe = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            archive.extractall(self.prefix, **safe)
        with installed_copy(os.path.join(self.prefix, "bin", "sevanto")):
            with App() as app:
                app.wait_loaded()
                # The page's dictation answers once it runs: nothing records, so there is nothing to stop.
                app.wait_until(lambda: app.eval("main", "return document.body.dataset.appearance !== undefined"),
                               what="the page's dictation")
                self.assertEqual(app.invoke("main", "stop_dictation"), ("error", "No active recording was found."))


if __name__ == "__main__":
    unittest.main()
