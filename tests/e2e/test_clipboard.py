"""Text insertion end to end: the real executable's clipboard_marker,
paste_text and copy_text against the X clipboard, with xclip as the other
client and a GTK paste target (tests/clipboard/paste_target.cpp) in its own
process holding the input focus."""
import ctypes
import json
import os
import queue
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from harness import App, AppTestCase, executable

TEXT = ("Grüße, “curly” and \"straight\" 'single' quotes, $HOME `date` \\n\n"
        "second line\n\tindented 日本語 🎤\n")
PASTED = {"pasted": True, "copied": True, "method": "x11-keystroke"}
ON_CLIPBOARD = {"pasted": False, "copied": True, "method": "clipboard"}
KEPT = {"pasted": False, "copied": False, "method": "clipboard-changed-kept"}


def text_marker(text):
    """The marker of a text, from an independent SipHash-1-3: CPython's hash
    of bytes is SipHash-1-3 with zero keys when PYTHONHASHSEED is 0."""
    data = text.encode()
    data = b"text\xff" + len(data).to_bytes(8, "little") + data
    digest = subprocess.run([sys.executable, "-c", "import sys; print(hash(sys.stdin.buffer.read()) % 2**64)"],
                            input=data, capture_output=True, check=True,
                            env={**os.environ, "PYTHONHASHSEED": "0"}).stdout
    return {"kind": "text", "signature": f"{int(digest):016x}"}


def xclip_out(target=None):
    args = ["xclip", "-selection", "clipboard", "-o"] + (["-t", target] if target else [])
    return subprocess.run(args, capture_output=True, timeout=10).stdout


class ClipboardOwner:
    """xclip owning the clipboard with `data` as `target` until closed."""

    def __init__(self, data, target="UTF8_STRING"):
        self.process = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i"],
                                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.process.stdin.write(data)
        self.process.stdin.close()
        deadline = time.time() + 10
        while xclip_out("TARGETS") != f"TARGETS\n{target}\n".encode():
            if time.time() > deadline:
                raise AssertionError(f"xclip never owned the clipboard with {target}")
            time.sleep(0.02)

    def close(self):
        self.process.terminate()
        self.process.wait(10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class PasteTarget:
    """The GTK paste target: a focused text view reporting its whole text."""

    def __init__(self, env=None):
        path = os.path.join(os.path.dirname(os.path.dirname(executable())), "tests", "clipboard",
                            "sevanto_paste_target")
        self.process = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        encoding="utf-8", env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.text = ""
        self.changed_at = None  # when the text view last changed, in seconds since the epoch
        if self.lines.get(timeout=10) != "focused":
            raise AssertionError("the paste target did not get the focus")

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def _take(self, timeout):
        try:
            record = json.loads(self.lines.get(timeout=timeout))
        except queue.Empty:
            return False
        self.text, self.changed_at = record["text"], record["changedAtUs"] / 1e6
        return True

    def wait_text(self, expected, timeout=5):
        deadline = time.time() + timeout
        while self.text != expected and self._take(max(0.0, deadline - time.time())):
            pass
        return self.text

    def text_after(self, seconds):
        """The text once nothing has changed for `seconds`."""
        while self._take(seconds):
            pass
        return self.text

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.process.stdout.close()


class TextInsertionTest(AppTestCase):
    """With the real keystroke tool (xdotool)."""

    def setUp(self):
        # Started after the app, whose "main" window takes the focus once.
        self.target = PasteTarget()
        self.addCleanup(self.target.close)

    def invoke(self, command, args=None):
        return self.app.invoke("main", command, args)

    def test_paste_lands_the_exact_text_in_the_focused_application(self):
        self.assertEqual(self.invoke("paste_text", {"text": TEXT}), ("ok", PASTED))
        self.assertEqual(self.target.wait_text(TEXT), TEXT)
        self.assertEqual(xclip_out().decode(), TEXT, "the transcript stays on the clipboard")

    def test_paste_with_an_unchanged_marker(self):
        with ClipboardOwner("the user's own text".encode()):
            status, marker = self.invoke("clipboard_marker")
            self.assertEqual((status, marker), ("ok", text_marker("the user's own text")))
            self.assertEqual(self.invoke("paste_text", {"text": "one", "expectedClipboardMarker": marker}),
                             ("ok", PASTED))
        self.assertEqual(self.target.wait_text("one"), "one")

    def test_clipboard_changed_by_another_client_is_kept(self):
        cases = [
            ("another text", b"first", "UTF8_STRING", b"second", "UTF8_STRING"),
            ("text, then files", b"first", "UTF8_STRING", b"file:///etc/hostname\r\n", "text/uri-list"),
        ]
        for what, before, before_type, after, after_type in cases:
            with self.subTest(what):
                with ClipboardOwner(before, before_type):
                    status, marker = self.invoke("clipboard_marker")
                    self.assertEqual(status, "ok")
                with ClipboardOwner(after, after_type):
                    self.assertEqual(self.invoke("paste_text", {"text": TEXT, "expectedClipboardMarker": marker}),
                                     ("ok", KEPT))
                    self.assertEqual(xclip_out(after_type), after, "the other client's content was replaced")
        self.assertEqual(self.target.text_after(0.5), "", "something was pasted")

    def test_copy_offers_utf8_text_and_the_secret_hint(self):
        self.assertEqual(self.invoke("copy_text", {"text": TEXT}), ("ok", {"copied": True, "method": "clipboard"}))
        targets = xclip_out("TARGETS").decode().split()
        self.assertIn("UTF8_STRING", targets)
        self.assertIn("x-kde-passwordManagerHint", targets)
        self.assertEqual(xclip_out("x-kde-passwordManagerHint"), b"secret")
        self.assertEqual(xclip_out().decode(), TEXT)
        status, marker = self.invoke("clipboard_marker")
        self.assertEqual((status, marker["kind"]), ("ok", "text"))
        self.assertEqual(self.invoke("copy_text", {"text": ""}), ("ok", {"copied": True, "method": "clipboard"}))
        self.assertEqual(xclip_out(), b"")
        self.assertEqual(self.target.text_after(0.3), "", "copy_text pasted")

    def test_keystroke_waits_until_held_keys_are_released(self):
        # A key still held (here Shift) stands for the dictation hotkey: with
        # it down our own grab would receive the keystroke.
        subprocess.run(["xdotool", "keydown", "Shift_L"], check=True)
        try:
            answer = {}
            paste = threading.Thread(target=lambda: answer.update(r=self.invoke("paste_text", {"text": "late"})))
            paste.start()
            self.assertEqual(self.target.text_after(0.6), "")
            self.assertTrue(paste.is_alive(), "paste_text answered while a key was held")
        finally:
            subprocess.run(["xdotool", "keyup", "Shift_L"], check=True)
        paste.join(10)
        self.assertEqual(answer.get("r"), ("ok", PASTED))
        self.assertEqual(self.target.wait_text("late"), "late")

    def test_with_sevantos_own_window_focused_the_text_is_only_copied(self):
        # Pasted there, a dictation started from the main window's button
        # would land a second time in the field it came from.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Sevanto$", "windowfocus", "--sync"],
                       check=True, capture_output=True, timeout=10)
        self.app.wait_until(lambda: self.app.state()["windows"]["main"]["active"], what="main to take the focus")
        self.assertEqual(self.invoke("paste_text", {"text": "only copied"}), ("ok", ON_CLIPBOARD))
        self.assertEqual(xclip_out(), b"only copied")
        self.assertEqual(self.app.eval("main", "return document.activeElement?.value ?? ''"), "")
        self.assertEqual(self.target.text_after(0.3), "")

    def test_marker_arguments(self):
        for marker in ({"expectedClipboardMarker": None}, {}):
            with self.subTest(marker):
                self.assertEqual(self.invoke("paste_text", {"text": "x", **marker}), ("ok", PASTED))
        self.assertEqual(self.invoke("paste_text", {"text": "x", "expectedClipboardMarker": {"kind": "text"}}),
                         ("error", "Command paste_text received an invalid value for expectedClipboardMarker: "
                                   "missing field `signature`."))
        self.assertEqual(self.invoke("paste_text", {"expectedClipboardMarker": None}),
                         ("error", "Command paste_text is missing its argument text."))


def private_x_server(test):
    """The name of a new Xvfb display, stopped when `test` ends."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    test.addCleanup(server.wait)
    test.addCleanup(server.kill)
    with os.fdopen(read_end) as f:
        return ":" + f.readline().strip()


def remove_keysym_from_map(display, keysym):
    """Gives the key that carries `keysym` on `display` Cyrillic letters instead."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XKeysymToKeycode.argtypes = (ctypes.c_void_p, ctypes.c_ulong)
    connection = xlib.XOpenDisplay(display.encode())
    try:
        keycode = xlib.XKeysymToKeycode(connection, keysym)
        cyrillic = (ctypes.c_ulong * 2)(0x6cd, 0x6ed)  # Cyrillic_em, Cyrillic_EM
        xlib.XChangeKeyboardMapping(ctypes.c_void_p(connection), keycode, 2, cyrillic, 1)
        xlib.XSync(ctypes.c_void_p(connection), 0)
        if xlib.XKeysymToKeycode(connection, keysym) != 0:
            raise AssertionError("the key is still on the map")
    finally:
        xlib.XCloseDisplay(ctypes.c_void_p(connection))


class FakeKeystrokeToolTest(unittest.TestCase):
    """A keystroke tool that fails, hangs or is missing, first on the app's PATH."""

    def run_app_with_tool(self, script, display=None):
        tools = tempfile.mkdtemp(prefix="sevanto-fake-xdotool-")
        self.record = os.path.join(tools, "record")
        if script is not None:
            tool = os.path.join(tools, "xdotool")
            with open(tool, "w") as f:
                f.write(f"#!/bin/sh\necho \"$$ $*\" > {self.record}\n{script}\n")
            os.chmod(tool, 0o755)
        path = tools if script is None else tools + os.pathsep + os.environ["PATH"]
        display_env = {} if display is None else {"DISPLAY": display}
        app = App(extra_env={"PATH": path, **display_env})
        self.addCleanup(app.close)
        app.wait_loaded()
        # Another application in front: with Sevanto's own window focused
        # nothing would be sent at all.
        target = PasteTarget(env={**os.environ, **display_env})
        self.addCleanup(target.close)
        return app

    def recorded(self):
        with open(self.record) as f:
            pid, args = f.read().strip().split(" ", 1)
        return int(pid), args

    def test_failing_tool_leaves_the_text_on_the_clipboard(self):
        app = self.run_app_with_tool("exit 1")
        self.assertEqual(app.invoke("main", "paste_text", {"text": TEXT}), ("ok", ON_CLIPBOARD))
        self.assertEqual(self.recorded()[1], "key --clearmodifiers --delay 0 ctrl+v")
        self.assertEqual(xclip_out().decode(), TEXT)

    def test_a_paste_key_off_the_keyboard_map_keeps_the_tools_pauses(self):
        # A private X server, since its keyboard map changes: xdotool maps a
        # missing key first, and without a pause the window could read the key
        # before its new map.
        display = private_x_server(self)
        remove_keysym_from_map(display, 0x76)  # "v"
        app = self.run_app_with_tool("exit 0", display=display)
        self.assertEqual(app.invoke("main", "paste_text", {"text": TEXT}), ("ok", PASTED))
        self.assertEqual(self.recorded()[1], "key --clearmodifiers --delay 12 ctrl+v")

    def test_hanging_tool_is_killed_after_two_seconds(self):
        app = self.run_app_with_tool("exec sleep 30")
        started = time.monotonic()
        self.assertEqual(app.invoke("main", "paste_text", {"text": TEXT}), ("ok", ON_CLIPBOARD))
        self.assertGreaterEqual(time.monotonic() - started, 2.0)
        pid, _ = self.recorded()
        self.assertFalse(os.path.exists(f"/proc/{pid}"), "the tool was not killed and reaped")
        self.assertEqual(xclip_out().decode(), TEXT)

    def test_missing_tool_is_an_error_with_the_text_on_the_clipboard(self):
        app = self.run_app_with_tool(None)
        self.assertEqual(app.invoke("main", "paste_text", {"text": "kept"}), ("error", "No such file or directory"))
        self.assertEqual(xclip_out(), b"kept")


if __name__ == "__main__":
    unittest.main()
