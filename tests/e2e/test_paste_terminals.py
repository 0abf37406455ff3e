"""One dictation's text pasted through the real executable's paste_text into
the applications a user dictates into: a GTK text field and terminals, each
in front under a window manager. A terminal reads Ctrl+V as one control byte,
so each must get the text whole, once."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from harness import AppTestCase
from test_clipboard import PASTED, PasteTarget, xclip_out
from test_companion import WindowManager

TEXT = "Grüße, \"quoted\" $HOME `date` \\ and a dash -- at the end"
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "terminal_reader.py")


def active_class():
    """The class name of the window manager's active window; "" without one."""
    active = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", active)
    if not found:
        return ""
    names = subprocess.run(["xprop", "-id", found.group(1), "WM_CLASS"], capture_output=True, text=True).stdout
    return (re.findall(r'"([^"]*)"', names) or [""])[-1]


class Terminal:
    """A terminal running terminal_reader.py, in front once started."""

    def __init__(self, argv_for, window_class):
        self.folder = tempfile.mkdtemp(prefix="sevanto-terminal-")
        self.out = os.path.join(self.folder, "typed")
        command = [sys.executable, READER, self.out]
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.process = subprocess.Popen(argv_for(command), env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while not (os.path.exists(self.out + ".ready") and active_class() == window_class):
            if time.time() > deadline:
                self.close()
                raise AssertionError(f"the terminal never came up in front (active: {active_class()!r})")
            time.sleep(0.05)

    def received_after(self, quiet):
        """The bytes typed into it once nothing has arrived for `quiet` seconds."""
        last, since = None, time.time()
        deadline = time.time() + 20
        while time.time() < deadline:
            with open(self.out, "rb") as f:
                data = f.read()
            if data != last:
                last, since = data, time.time()
            elif data and time.time() - since >= quiet:
                return data
            time.sleep(0.05)
        return last

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)


def xterm(command):
    return ["xterm", "-u8", "-e", *command]


def lxterminal(command):
    # Its own process, not a tab of a terminal some other test left open.
    return ["lxterminal", "--no-remote", "-e", " ".join(command)]


class PasteIntoTerminalsTest(AppTestCase):
    app_onboarded = True
    app_env = {"SEVANTO_DEBUG": "1"}  # says which way each paste took

    @classmethod
    def setUpClass(cls):
        cls.wm = WindowManager()
        cls.addClassCleanup(cls.wm.close)
        super().setUpClass()
        # The page's paste-last shortcut is Ctrl+Shift+V, the terminals' own
        # paste key: pasting must get past our own grab of it.
        cls.app.wait_until(lambda: cls.app.invoke("main", "plugin:global-shortcut|is_registered",
                                                  {"shortcut": "CommandOrControl+Shift+V"}) == ("ok", True),
                           what="the paste-last shortcut")

    def paste(self):
        return self.app.invoke("main", "paste_text", {"text": TEXT})

    def test_a_gtk_text_field_gets_it_by_ctrl_v(self):
        target = PasteTarget()
        self.addCleanup(target.close)
        self.assertEqual(self.paste(), ("ok", PASTED))
        self.assertEqual(target.wait_text(TEXT), TEXT)
        self.assertEqual(target.text_after(0.5), TEXT, "pasted more than once")

    def test_terminals_get_the_text_whole_and_once(self):
        cases = [
            # No key of xterm's pastes the clipboard: the text is typed.
            ("xterm", xterm, "XTerm"),
            ("lxterminal", lxterminal, "Lxterminal"),
        ]
        for name, argv_for, window_class in cases:
            with self.subTest(name):
                terminal = Terminal(argv_for, window_class)
                self.addCleanup(terminal.close)
                self.assertEqual(self.paste(), ("ok", PASTED))
                self.assertEqual(terminal.received_after(0.7).decode("utf-8", "replace"), TEXT, self.app.stderr())
                self.assertEqual(xclip_out().decode(), TEXT, "the text stays on the clipboard")
                terminal.close()


if __name__ == "__main__":
    unittest.main()
