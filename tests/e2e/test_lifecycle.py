"""Start-up, windows, the close policy, single instance and the command bridge."""
import json
import os
import re
import sqlite3
import subprocess
import time
import unittest

from harness import App, AppTestCase, executable
from test_companion import WindowManager
from test_install import window_ids


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=True).stdout.strip()


def press_in_window(title, keys):
    """Focuses the (only) window with this title and types `keys` into it. The
    X server maps a window a little after the app reports it shown, so the
    search waits for it."""
    window_id = viewable_window(title)
    xdotool("windowfocus", "--sync", window_id)
    xdotool("key", "--clearmodifiers", keys)


def viewable_window(title, timeout=5.0):
    give_up = time.monotonic() + timeout
    while not (found := window_ids(re.escape(title))):
        if time.monotonic() > give_up:
            raise AssertionError(f"no window titled {title!r} was mapped within {timeout} s")
        time.sleep(0.02)
    return found[0]


def main_frame():
    """Main's outer frame (x, y, width, height), title bar included, once it is
    mapped and no longer changing; None before."""
    window_ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Sevanto$"], capture_output=True,
                                text=True).stdout.split()
    if not window_ids:
        return None
    frames = []
    for _ in range(2):
        info = subprocess.run(["xwininfo", "-frame", "-id", window_ids[0]], capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        # With -frame the corner is the frame's; the size still the client's.
        extents = subprocess.run(["xprop", "-id", window_ids[0], "_NET_FRAME_EXTENTS"], capture_output=True,
                                 text=True).stdout
        left, right, top, bottom = (int(v) for v in re.findall(r"\d+", extents.split("=")[-1])[:4]) \
            if "=" in extents else (0, 0, 0, 0)
        frames.append((int(fields["Absolute upper-left X"]) - left, int(fields["Absolute upper-left Y"]) - top,
                       int(fields["Width"]) + left + right, int(fields["Height"]) + top + bottom))
        time.sleep(0.3)
    return frames[0] if frames[0] == frames[1] else None


def visible(app, label):
    return app.state()["windows"][label]["visible"]


class StartUpTest(unittest.TestCase):
    # The companion is shown by the main page once it runs; the start itself leaves it hidden.
    def test_manual_start_shows_main_and_keeps_companion_hidden(self):
        with App() as app:
            windows = app.wait_loaded(labels=("main",))
            self.assertTrue(windows["main"]["visible"])
            self.assertFalse(windows["companion"]["visible"])

    def test_autostart_keeps_main_hidden(self):
        with App(args=["--autostart"], onboarded=True) as app:
            windows = app.wait_loaded(labels=("main",))
            self.assertFalse(windows["main"]["visible"])
            self.assertFalse(windows["companion"]["visible"])
            # The companion's page loads although "main" never paints.
            self.assertFalse(app.wait_loaded()["main"]["visible"])

    def test_second_launch_ends_and_brings_main_forward(self):
        with App(args=["--autostart"]) as app:
            app.wait_loaded()
            second = subprocess.run([executable(), "--autostart"], env=app.env, capture_output=True, timeout=20)
            self.assertEqual(second.returncode, 0, second.stderr)
            app.wait_until(lambda: visible(app, "main"), what="main to be shown")
            self.assertIsNone(app.process.poll())

    def test_a_second_launch_maps_no_window_of_its_own(self):
        with App(args=["--autostart"], onboarded=True) as app:
            self.assertFalse(app.wait_loaded()["main"]["visible"])
            # Every window mapped on the screen from here on, as the root window reports it.
            watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=app.env,
                                       stdout=subprocess.PIPE, text=True)
            try:
                time.sleep(0.5)
                second = subprocess.run([executable()], env=app.env, capture_output=True, timeout=20)
                self.assertEqual(second.returncode, 0, second.stderr)
                app.wait_until(lambda: visible(app, "main"), what="main to be shown")
                time.sleep(0.5)
            finally:
                watcher.terminate()
                events = watcher.communicate(timeout=5)[0]
            ours = {int(w) for w in xdotool("search", "--pid", str(app.process.pid)).split()}
            mapped = {int(w, 16) for w in re.findall(r"MapNotify event[^\n]*\n\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+)",
                                                    events)}
            self.assertTrue(mapped, events)  # main itself
            self.assertLessEqual(mapped, ours, events)

    def test_main_opens_inside_the_work_area(self):
        # The test screen is 1280 x 800; main asks for 1240 x 820.
        for with_wm in (False, True):
            with self.subTest(window_manager=with_wm):
                wm = WindowManager() if with_wm else None
                try:
                    with App() as app:
                        app.wait_loaded()
                        frame = app.wait_until(lambda: main_frame(), what="main's frame")
                        x, y, width, height = frame
                        self.assertGreaterEqual(min(x, y), 0, frame)
                        self.assertLessEqual(x + width, 1280, frame)
                        self.assertLessEqual(y + height, 800, frame)
                        self.assertGreaterEqual((width, height), (980, 680), frame)
                finally:
                    if wm:
                        wm.close()

    def test_no_display_is_a_fatal_start_error(self):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        result = subprocess.run([executable()], env=env, capture_output=True, text=True, timeout=20)
        self.assertNotEqual(result.returncode, 0)
        self.assertTrue(result.stderr.startswith("error while running Sevanto: "), result.stderr)


class WindowKeysTest(unittest.TestCase):
    def test_close_hides_main_and_quit_exits_zero(self):
        with App() as app:
            app.wait_loaded()
            press_in_window("Sevanto", "ctrl+w")
            app.wait_until(lambda: not visible(app, "main"), what="main to hide")
            self.assertIsNone(app.process.poll(), "closing main must not end the application")
            # Showing it again keeps the same page: the state survives the close.
            app.eval("main", "window.keptAcrossClose = 42; return true")
            app.invoke("main", "plugin:window|show")
            app.wait_until(lambda: visible(app, "main"), what="main to show again")
            self.assertEqual(app.eval("main", "return window.keptAcrossClose"), 42)
            press_in_window("Sevanto", "ctrl+q")
            self.assertEqual(app.wait_exit(10), 0)

    def test_close_hides_the_companion(self):
        with App() as app:
            app.wait_loaded()
            self.assertEqual(app.invoke("companion", "plugin:window|show"), ("ok", None))
            app.wait_until(lambda: visible(app, "companion"), what="companion to show")
            press_in_window("Sevanto Companion", "ctrl+w")
            app.wait_until(lambda: not visible(app, "companion"), what="companion to hide")
            self.assertTrue(visible(app, "main"))


class BridgeTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The dictation commands are answered by the page's dictation, which runs from here on.
        cls.app.wait_until(lambda: cls.app.eval("main", "return document.body.dataset.appearance !== undefined"),
                           what="the page's dictation")

    def test_commands_answer_values_and_plain_error_texts(self):
        # No model is installed here: the page refuses the start with its setup text, and
        # there is then nothing to stop. (Accepted starts and stops: test_dictation_road.)
        status, refusal = self.app.invoke("main", "start_dictation")
        self.assertEqual(status, "error")
        self.assertNotEqual(refusal.strip(), "")
        self.assertFalse(refusal.startswith("session-"), refusal)
        self.assertEqual(self.app.invoke("companion", "stop_dictation"), ("error", "No active recording was found."))
        self.assertEqual(self.app.invoke("main", "no_such_command"), ("error", "Command no_such_command not found"))
        self.assertEqual(self.app.invoke("main", "Stop_dictation"), ("error", "Command Stop_dictation not found"))
        self.assertEqual(self.app.invoke("main", "open_external_url"),
                         ("error", "Command open_external_url is missing its argument url."))
        self.assertEqual(self.app.invoke("main", "open_external_url", {"url": "https://example.com/"}),
                         ("error", "Only trusted Sevanto web and support email links can be opened from Sevanto."))

    def test_events_reach_the_other_window(self):
        self.app.eval("companion", """
            window.received = [];
            window.stopListening = await window.__SEVANTO__.listen('companion-state',
                (record) => window.received.push(record));
            return true""")
        self.app.eval("main", "await window.__SEVANTO__.emitTo('companion', 'companion-state', {phase: 'recording'});"
                              "await window.__SEVANTO__.emit('companion-state', {phase: 'idle'}); return true")
        received = self.app.wait_until(
            lambda: (r := self.app.eval("companion", "return window.received")) and len(r) >= 2 and r,
            what="the events")
        self.assertEqual(received, [{"event": "companion-state", "payload": {"phase": "recording"}},
                                    {"event": "companion-state", "payload": {"phase": "idle"}}])
        # After releasing the subscription nothing more arrives.
        self.app.eval("companion", "window.stopListening(); return true")
        self.app.eval("main", "await window.__SEVANTO__.emit('companion-state', {}); return true")
        time.sleep(0.3)
        self.assertEqual(len(self.app.eval("companion", "return window.received")), 2)

    def test_window_operations_of_the_access_rules(self):
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_position", {"x": 40, "y": 50}), ("ok", None))
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_size", {"width": 200, "height": 120}),
                         ("ok", None))
        self.assertEqual(self.app.invoke("main", "plugin:window|get_all_windows"), ("ok", ["main", "companion"]))
        status, monitors = self.app.invoke("main", "plugin:window|available_monitors")
        self.assertEqual(status, "ok")
        self.assertEqual(monitors[0]["workArea"]["size"], {"width": 1280, "height": 800})
        self.assertEqual(self.app.invoke("main", "plugin:window|scale_factor"), ("ok", 1))
        self.assertEqual(self.app.invoke("main", "plugin:window|set_always_on_top"),
                         ("error", "plugin:window|set_always_on_top not allowed"))

    def test_the_shells_commands_read_their_arguments_like_every_other(self):
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_position", {"x": 2.5, "y": 50}),
                         ("error", "Command plugin:window|set_position received an invalid value for x: "
                                   "expected a whole number from -2147483648 to 2147483647."))
        self.assertEqual(self.app.invoke("main", "plugin:window|set_size", {"width": 300}),
                         ("error", "Command plugin:window|set_size is missing its argument height."))
        self.assertEqual(self.app.invoke("main", "plugin:event|emit", {"event": 3}),
                         ("error", "Command plugin:event|emit received an invalid value for event: expected text."))

    def test_slow_async_commands_do_not_delay_others(self):
        # Two calls that take 5 s each hold no thread: a third answers at once.
        self.app.eval("main", """
            window.slow = [window.__SEVANTO__.invoke('test_hook_sleep', {ms: 5000}),
                           window.__SEVANTO__.invoke('test_hook_sleep', {ms: 5000})];
            return true""")
        started = time.monotonic()
        self.assertEqual(self.app.invoke("main", "test_hook_sleep", {"ms": 1}), ("ok", "slept"))
        self.assertEqual(self.app.invoke("main", "launch_at_login_status"), ("ok", "disabled"))
        self.assertLess(time.monotonic() - started, 2)
        self.assertEqual(self.app.eval("main", "return await Promise.all(window.slow)", timeout=15),
                         ["slept", "slept"])


class QuitTest(unittest.TestCase):
    def test_quitting_while_an_async_command_works_exits_within_a_second(self):
        with App() as app:
            app.wait_loaded()
            app.eval("main", "window.pending = window.__SEVANTO__.invoke('test_hook_sleep', {ms: 60000}); "
                             "return true")
            time.sleep(0.2)
            started = time.monotonic()
            press_in_window("Sevanto", "ctrl+q")
            self.assertEqual(app.wait_exit(10), 0)
            self.assertLess(time.monotonic() - started, 1.0)


    def test_quit_right_after_a_paste_waits_for_the_saves_under_way(self):
        with App() as app:
            app.wait_loaded()
            db = os.path.join(app.env["XDG_DATA_HOME"], "Sevanto", "local.sqlite3")
            # Another writer holds the database: the saves wait for it, the
            # second queued behind the first, when the quit comes.
            holder = sqlite3.connect(db, isolation_level=None)
            holder.execute("begin exclusive")
            sessions = [session(f"quit-{n}") for n in (1, 2)]
            app.eval("main", f"""
                const sessions = {json.dumps(sessions)};
                await window.__SEVANTO__.invoke('paste_text', {{text: 'Hello there.'}});
                for (const session of sessions) window.__SEVANTO__.invoke('save_session', {{session}});
                return true""")
            press_in_window("Sevanto", "ctrl+q")
            time.sleep(0.5)
            holder.execute("commit")
            holder.close()
            started = time.monotonic()
            self.assertEqual(app.wait_exit(10), 0)
            self.assertLess(time.monotonic() - started, 2.0)
            with sqlite3.connect(db) as check:
                saved = [row[0] for row in check.execute("select id from sessions order by id")]
            self.assertEqual(saved, ["quit-1", "quit-2"])


def session(session_id):
    return {"id": session_id, "title": "Message 10:15", "mode": "message", "language": "en",
            "privacyMode": "local-only", "provider": "local-whisper", "createdAt": "2026-01-02T10:15:00.000Z",
            "durationSeconds": 3, "wordCount": 2, "text": "Hello there."}


if __name__ == "__main__":
    unittest.main()
