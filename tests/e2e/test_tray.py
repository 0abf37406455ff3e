"""The status-bar item: its menu and status line, read and clicked over D-Bus.

The item is a StatusNotifierItem; without a tray host on the test bus it is
still exported on the application's connection, with its menu as a
com.canonical.dbusmenu object, which is what a host would read and click.
"""
import re
import subprocess
import time
import unittest

from harness import App, AppTestCase

BUS_NAME = "com.sevanto.desktop"  # the application's own name: same connection as the item
ITEM_PATH = "/org/ayatana/NotificationItem/sevanto_tray"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"


class GVariantText:
    """Reads the text form of GVariant values that `gdbus call` prints."""

    _ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    _TYPE_WORDS = {"byte", "int16", "uint16", "int32", "uint32", "int64", "uint64", "handle", "double",
                   "string", "objectpath", "signature"}

    def __init__(self, text):
        self.text, self.at = text, 0

    @classmethod
    def parse(cls, text):
        reader = cls(text)
        value = reader.value()
        reader.skip_space()
        if reader.at != len(reader.text):
            raise ValueError(f"trailing text: {reader.text[reader.at:]!r}")
        return value

    def skip_space(self):
        while self.at < len(self.text) and self.text[self.at].isspace():
            self.at += 1

    def expect(self, char):
        self.skip_space()
        if self.text[self.at] != char:
            raise ValueError(f"expected {char!r} at {self.text[self.at:]!r}")
        self.at += 1

    def value(self):
        self.skip_space()
        char = self.text[self.at]
        if char in "([{":
            return self.container(char)
        if char == "<":
            self.at += 1
            inner = self.value()
            self.expect(">")
            return inner
        if char in "'\"":
            return self.string(char)
        if char == "@":  # a type annotation such as @av
            while not self.text[self.at].isspace():
                self.at += 1
            return self.value()
        word = re.match(r"[-+\w.]+", self.text[self.at:]).group(0)
        self.at += len(word)
        if word in self._TYPE_WORDS:
            return self.value()
        if word in ("true", "false"):
            return word == "true"
        return float(word) if "." in word else int(word)

    def container(self, opener):
        closer = {"(": ")", "[": "]", "{": "}"}[opener]
        self.at += 1
        items = []
        while True:
            self.skip_space()
            if self.text[self.at] == closer:
                self.at += 1
                break
            item = self.value()
            if opener == "{":
                self.expect(":")
                item = (item, self.value())
            items.append(item)
            self.skip_space()
            if self.text[self.at] == ",":
                self.at += 1
        return {"(": tuple, "[": list, "{": dict}[opener](items)

    def string(self, quote):
        self.at += 1
        out = []
        while self.text[self.at] != quote:
            char = self.text[self.at]
            if char == "\\":
                code = self.text[self.at + 1]
                if code in "uU":
                    digits = 4 if code == "u" else 8
                    out.append(chr(int(self.text[self.at + 2:self.at + 2 + digits], 16)))
                    self.at += 2 + digits
                    continue
                out.append(self._ESCAPES.get(code, code))
                self.at += 2
                continue
            out.append(char)
            self.at += 1
        self.at += 1
        return "".join(out)


def gdbus_call(path, method, *args):
    result = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path", path,
                             "--method", method, "--", *args], capture_output=True, text=True, timeout=10)
    if result.returncode != 0:
        raise AssertionError(f"gdbus {method} failed: {result.stderr}")
    return GVariantText.parse(result.stdout)


class TrayItem:
    """The item and its menu as a tray host sees them."""

    def item_property(self, name):
        return gdbus_call(ITEM_PATH, "org.freedesktop.DBus.Properties.Get", ITEM_INTERFACE, name)[0]

    def menu_path(self):
        return self.item_property("Menu")

    def entries(self):
        """The menu's entries in order: (id, properties)."""
        _revision, (_root, _props, children) = gdbus_call(self.menu_path(), f"{MENU_INTERFACE}.GetLayout",
                                                          "0", "-1", "[]")
        return [(entry_id, props) for entry_id, props, _children in children]

    def labels(self):
        return [props.get("label") for _id, props in self.entries()]

    def click(self, label):
        entry_id = next(entry_id for entry_id, props in self.entries() if props.get("label") == label)
        self.click_id(entry_id)

    def click_id(self, entry_id):
        gdbus_call(self.menu_path(), f"{MENU_INTERFACE}.Event", str(entry_id), "clicked", "<0>", "0")


def visible(app, label):
    return app.state()["windows"][label]["visible"]


class GVariantTextTest(unittest.TestCase):
    def test_reads_what_gdbus_prints(self):
        cases = [
            ("(uint32 2, (0, {'a': <'x'>}, [<(2, {'enabled': <false>}, @av [])>]))",
             (2, (0, {"a": "x"}, [(2, {"enabled": False}, [])]))),
            ("(<objectpath '/a/b'>,)", ("/a/b",)),
            ("(<\"it's \\\"q\\\" \\\\ \\u00e9\">,)", ("it's \"q\" \\ \u00e9",)),
            ("()", ()),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(GVariantText.parse(text), expected)


class TrayMenuTest(AppTestCase):
    app_onboarded = True
    app_args = ["--autostart"]

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.tray = TrayItem()
        # Once started, the main page shows the companion; on a busy machine that
        # can come late enough to undo a hide clicked by a test.
        cls.app.wait_until(lambda: visible(cls.app, "companion"), what="the companion's first showing")

    def test_item_and_menu_once_the_page_has_started(self):
        self.assertEqual(self.tray.item_property("Id"), "sevanto-tray")
        self.assertEqual(self.tray.item_property("Status"), "Active")
        # The started page has put its status line in the status entry and the tooltip.
        status_line = "Local \u00b7 audio stays on this device"
        self.app.wait_until(lambda: self.tray.item_property("Title") == status_line, what="the page's status line")
        entries = self.tray.entries()
        self.assertEqual([props.get("label") for _id, props in entries],
                         [status_line, "Show Sevanto", "Hide Companion", "Quit Sevanto"])
        self.assertEqual([props.get("enabled", True) for _id, props in entries], [False, True, True, True])
        self.assertFalse(any("shortcut" in props for _id, props in entries), entries)
        # The glyph is a 32 x 32 RGBA image the host reads from the named file.
        icon = self.tray.item_property("IconName")
        size = subprocess.run(["identify", "-format", "%w %h %[channels]", icon], capture_output=True, text=True)
        self.assertEqual(size.stdout.split()[:2], ["32", "32"], size.stderr)

    def test_status_line_and_tooltip_follow_tray_set_status(self):
        cases = [
            ({"statusLine": "  Recording\u2026  ", "tooltip": ""}, ("Recording\u2026", "Sevanto")),
            ({"statusLine": " \t\n", "tooltip": "\u3000 "}, ("Sevanto", "Sevanto")),
            ({"statusLine": "Pasted: \"it's <b>\"", "tooltip": " Sevanto \u2014 ready "},
             ("Pasted: \"it's <b>\"", "Sevanto \u2014 ready")),
            ({"statusLine": "Ready", "tooltip": "Sevanto", "unused": 1}, ("Ready", "Sevanto")),
            # dbusmenu takes "_" for a mnemonic mark: a literal one travels doubled.
            ({"statusLine": "Downloading q5_0", "tooltip": "q5_0"}, ("Downloading q5__0", "q5_0")),
        ]
        for args, (line, tip) in cases:
            with self.subTest(args=args):
                self.assertEqual(self.app.invoke("main", "tray_set_status", args), ("ok", None))
                self.assertEqual(self.tray.labels()[0], line)
                self.assertEqual(self.tray.item_property("Title"), tip)
        self.assertEqual(self.app.invoke("main", "tray_set_status", {"tooltip": "x"}),
                         ("error", "Command tray_set_status is missing its argument statusLine."))
        self.assertEqual(self.tray.labels()[1:], ["Show Sevanto", "Hide Companion", "Quit Sevanto"])

    def test_show_hide_and_the_status_entry(self):
        self.app.eval("main", """
            window.hideRequests = [];
            await window.__SEVANTO__.listen('companion-hide-requested', (r) => window.hideRequests.push(r.payload));
            return true""")
        self.assertFalse(visible(self.app, "main"))
        self.tray.click("Show Sevanto")
        self.app.wait_until(lambda: visible(self.app, "main"), what="main to be shown")

        self.assertEqual(self.app.invoke("companion", "plugin:window|show"), ("ok", None))
        self.app.wait_until(lambda: visible(self.app, "companion"), what="the companion to be shown")
        self.tray.click("Hide Companion")
        self.app.wait_until(lambda: not visible(self.app, "companion"), what="the companion to hide")
        self.assertEqual(self.app.eval("main", "return window.hideRequests"), [None])
        # Already hidden: "main" is told again, nothing else changes.
        self.tray.click("Hide Companion")
        self.app.wait_until(lambda: self.app.eval("main", "return window.hideRequests.length") == 2,
                            what="the second request")
        self.assertFalse(visible(self.app, "companion"))

        # The status entry is disabled, but dbusmenu still passes a click on it
        # to the application: it must do nothing.
        status_id = self.tray.entries()[0][0]
        self.tray.click_id(status_id)
        time.sleep(0.3)
        self.assertIsNone(self.app.process.poll())
        self.assertEqual((visible(self.app, "main"), visible(self.app, "companion")), (True, False))
        self.assertEqual(len(self.app.eval("main", "return window.hideRequests")), 2)


class TrayQuitTest(unittest.TestCase):
    def test_quit_exits_zero_while_main_is_visible(self):
        with App() as app:
            app.wait_loaded()
            self.assertTrue(visible(app, "main"))
            TrayItem().click("Quit Sevanto")
            self.assertEqual(app.wait_exit(10), 0)


if __name__ == "__main__":
    unittest.main()
