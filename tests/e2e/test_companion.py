"""The companion panel: conversion, hit shapes, pointer events and click-through."""
import os
import re
import subprocess
import time
import unittest

import device_pointer
from harness import App, AppTestCase

# Where the tests put the companion (screen points); its size is 300 x 104.
LEFT, TOP = 400, 300
CIRCLE = {"kind": "circle", "cx": 50, "cy": 52, "r": 40}
ON_CIRCLE = (LEFT + 50, TOP + 52)
OFF_SHAPES = (LEFT + 250, TOP + 52)  # inside the window, outside the circle
FAR_AWAY = (1200, 760)
# Long enough for the poller (33 ms) to post a step and the main loop to run it.
STEP_WAIT = 0.25

REPORT = re.compile(r"companion panel: type popup -> popup \(converted=(true|false)\) \| focus accept=false "
                    r"on-map=false \| override-redirect=true \| skip-taskbar=true skip-pager=true \| "
                    r"frame -?\d+,-?\d+ \d+x\d+ -> -?\d+,-?\d+ \d+x\d+$")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=True).stdout.strip()


def move_pointer(point):
    device_pointer.move_pointer(*point)


def show_companion(app):
    app.invoke("companion", "plugin:window|set_position", {"x": LEFT, "y": TOP})
    app.invoke("companion", "plugin:window|show")
    app.wait_until(lambda: app.state()["windows"]["companion"]["visible"], what="the companion to show")
    time.sleep(STEP_WAIT)


def wait_for_view(app):
    """Until the companion's own view has sent its hit shapes, so that the shapes a test sets stay."""
    app.wait_until(lambda: app.eval("companion", "return !!document.querySelector('.companion-shell')"),
                   what="the companion view")
    time.sleep(0.5)


def pointer_events(app):
    return app.eval("companion", "return window.pointerEvents")


def count_presses(app):
    """Counts the mouse presses that reach each window's page from now on."""
    for label in ("main", "companion"):
        app.eval(label, """
            window.presses = 0;
            document.addEventListener('mousedown', () => { window.presses += 1; }, true);
            return true""")


def presses(app):
    """The presses counted so far in (main, companion)."""
    return tuple(app.eval(label, "return window.presses") for label in ("main", "companion"))


def click_and_count(app, point):
    """Clicks at `point` on the screen; answers how many presses reached (main, companion)."""
    move_pointer(point)
    time.sleep(STEP_WAIT)
    before = presses(app)
    xdotool("click", "1")
    app.wait_until(lambda: presses(app) != before, what=f"the click at {point} to arrive")
    time.sleep(0.1)
    after = presses(app)
    return after[0] - before[0], after[1] - before[1]


class CompanionPanelTest(AppTestCase):
    # The conversion reports are debugging lines.
    app_env = {"SEVANTO_DEBUG": "1"}

    @classmethod
    def setUpClass(cls):
        move_pointer(FAR_AWAY)
        super().setUpClass()
        wait_for_view(cls.app)
        cls.app.eval("companion", """
            window.pointerEvents = [];
            await window.__SEVANTO__.listen('companion-pointer', (r) => window.pointerEvents.push(r.payload));
            return true""")

    def test_setup_and_the_command_convert_the_window_into_a_panel(self):
        lines = self.app.stderr().splitlines()
        setup = [line for line in lines if line.startswith("[companion] setup-time ")]
        self.assertEqual(len(setup), 1, lines)
        report = setup[0][len("[companion] setup-time "):]
        self.assertRegex(report, REPORT)
        self.assertIn("(converted=true)", report)
        self.assertIn(report, lines, "the conversion writes its own report line, without a prefix")

        status, again = self.app.invoke("companion", "companion_apply_native_panel")
        self.assertEqual(status, "ok", again)
        self.assertRegex(again, REPORT)
        self.assertIn("(converted=false)", again)
        self.assertIn(again, self.app.stderr().splitlines())
        info = subprocess.run(["xwininfo", "-name", "Sevanto Companion"], capture_output=True, text=True).stdout
        self.assertIn("Override Redirect State: yes", info)

    def test_bad_shapes_are_refused(self):
        prefix = "Command companion_set_hit_shapes received an invalid value for shapes: "
        cases = [
            ({"shapes": [CIRCLE, {"kind": "star", "x": 1}], "solid": False},
             prefix + 'shape 1 has the unknown kind "star".'),
            ({"shapes": [{"cx": 1, "cy": 2, "r": 3}], "solid": False}, prefix + "shape 0 has no kind."),
            ({"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 10}], "solid": False},
             prefix + 'shape 0 lacks the number "h".'),
            ({"shapes": [{"kind": "circle", "cx": "1", "cy": 2, "r": 3}], "solid": False},
             prefix + 'shape 0 lacks the number "cx".'),
            ({"shapes": {"kind": "circle"}, "solid": False}, prefix + "expected a list of shapes."),
            ({"shapes": []}, "Command companion_set_hit_shapes is missing its argument solid."),
        ]
        for args, error in cases:
            with self.subTest(args=args):
                self.assertEqual(self.app.invoke("companion", "companion_set_hit_shapes", args), ("error", error))
        accepted = {"shapes": [{"kind": "rect", "x": 0, "y": 0.5, "w": 10, "h": 20, "extra": True}, CIRCLE],
                    "solid": False}
        self.assertEqual(self.app.invoke("companion", "companion_set_hit_shapes", accepted), ("ok", None))

    def test_pointer_events_follow_the_window_rectangle(self):
        move_pointer(FAR_AWAY)
        self.app.eval("companion", "window.pointerEvents.length = 0; return true")
        # Hidden: pointer over its place changes nothing.
        move_pointer(ON_CIRCLE)
        time.sleep(STEP_WAIT)
        self.assertEqual(pointer_events(self.app), [])
        move_pointer(FAR_AWAY)
        show_companion(self.app)
        try:
            self.assertEqual(pointer_events(self.app), [], "the pointer was never over the window")
            move_pointer(ON_CIRCLE)
            self.app.wait_until(lambda: pointer_events(self.app) == [True], what="the pointer to enter")
            # Moving within, also off the shapes and onto the left and top edges,
            # sends nothing more.
            for point in (OFF_SHAPES, (LEFT, TOP), (LEFT + 299, TOP + 103)):
                move_pointer(point)
                time.sleep(STEP_WAIT)
            self.assertEqual(pointer_events(self.app), [True])
            # The right edge lies outside.
            move_pointer((LEFT + 300, TOP + 50))
            self.app.wait_until(lambda: pointer_events(self.app) == [True, False], what="the pointer to leave")
            move_pointer(FAR_AWAY)
            time.sleep(STEP_WAIT)
            self.assertEqual(pointer_events(self.app), [True, False])
        finally:
            self.app.invoke("companion", "plugin:window|hide")

    def test_a_window_moved_under_a_still_pointer_is_found_by_the_heartbeat(self):
        # The pointer stands still over where the companion will be; only the
        # window moves, so only the once-a-second heartbeat can notice.
        move_pointer(ON_CIRCLE)
        self.app.invoke("companion", "plugin:window|set_position", {"x": LEFT + 500, "y": TOP})
        self.app.invoke("companion", "plugin:window|show")
        try:
            self.app.wait_until(lambda: self.app.state()["windows"]["companion"]["visible"], what="the companion")
            time.sleep(3.5)  # a few heartbeats: the pointer has long stood still
            self.app.eval("companion", "window.pointerEvents.length = 0; return true")
            self.app.invoke("companion", "plugin:window|set_position", {"x": LEFT, "y": TOP})
            self.app.wait_until(lambda: pointer_events(self.app) == [True], timeout=5,
                                what="a heartbeat to find the pointer over the moved window")
            self.app.invoke("companion", "plugin:window|set_position", {"x": LEFT + 500, "y": TOP})
            self.app.wait_until(lambda: pointer_events(self.app) == [True, False], timeout=5,
                                what="a heartbeat to find the pointer off it again")
        finally:
            self.app.invoke("companion", "plugin:window|hide")
            move_pointer(FAR_AWAY)


class WindowManager:
    """Openbox on the test display, for the tests of focus and click-through."""

    def __init__(self):
        self.process = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=dict(os.environ, HOME=os.environ["HOME"]))
        deadline = time.time() + 10
        while time.time() < deadline:
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            if "window id" in check.stdout:
                return
            time.sleep(0.05)
        self.close()
        raise RuntimeError("openbox did not start")

    def close(self):
        self.process.terminate()
        self.process.wait(10)


class ClickThroughTest(unittest.TestCase):
    def setUp(self):
        move_pointer(FAR_AWAY)
        self.wm = WindowManager()
        self.addCleanup(self.wm.close)
        self.app = App()
        self.addCleanup(self.app.close)
        self.app.wait_loaded()
        self.app.wait_until(lambda: self.active() == (True, False), what="main to take the focus")
        wait_for_view(self.app)
        count_presses(self.app)

    def active(self):
        windows = self.app.state()["windows"]
        return windows["main"]["active"], windows["companion"]["active"]

    def click(self, point):
        return click_and_count(self.app, point)

    def set_shapes(self, shapes, solid):
        self.assertEqual(self.app.invoke("companion", "companion_set_hit_shapes", {"shapes": shapes, "solid": solid}),
                         ("ok", None))

    def test_clicks_pass_through_outside_the_shapes_and_never_focus_the_companion(self):
        main = self.app.state()["windows"]["main"]
        self.assertTrue(main["x"] <= LEFT and LEFT + 300 <= main["x"] + main["width"], main)
        self.set_shapes([CIRCLE], False)
        show_companion(self.app)
        self.assertEqual(self.active(), (True, False), "showing the companion took the focus")

        # (main, companion) presses for each click.
        self.assertEqual(self.click(ON_CIRCLE), (0, 1))
        self.assertEqual(self.click(OFF_SHAPES), (1, 0))
        self.assertEqual(self.click(ON_CIRCLE), (0, 1))
        self.assertEqual(self.active(), (True, False), "a click on the companion took the focus")

        # Solid: the whole window takes the mouse.
        self.set_shapes([CIRCLE], True)
        self.assertEqual(self.click(OFF_SHAPES), (0, 1))
        # No shapes: likewise.
        self.set_shapes([], False)
        self.assertEqual(self.click(OFF_SHAPES), (0, 1))
        # A refused call keeps the shapes before it.
        self.set_shapes([CIRCLE], False)
        refused = self.app.invoke("companion", "companion_set_hit_shapes",
                                  {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 300, "h": 104}, {"kind": "x"}],
                                   "solid": False})
        self.assertEqual(refused[0], "error")
        self.assertEqual(self.click(OFF_SHAPES), (1, 0))
        self.assertEqual(self.active(), (True, False))

    def test_the_panel_follows_a_drag_and_never_takes_the_focus(self):
        self.set_shapes([], True)
        show_companion(self.app)
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_focus"), ("ok", None))
        self.assertEqual(self.active(), (True, False), "set_focus gave the panel the focus")

        # The page asks for a drag on a press, as the companion view does.
        self.app.eval("companion", """
            document.addEventListener('mousedown', () => window.__SEVANTO__.invoke('plugin:window|start_dragging'));
            return true""")
        move_pointer(ON_CIRCLE)
        xdotool("mousedown", "1")
        self.app.wait_until(lambda: presses(self.app)[1] > 0, what="the press to arrive")
        time.sleep(0.2)
        for step in range(1, 6):
            device_pointer.move_pointer(ON_CIRCLE[0] + 30 * step, ON_CIRCLE[1] + 20 * step)
            time.sleep(0.05)
        xdotool("mouseup", "1")
        companion = self.app.wait_until(
            lambda: (w := self.app.state()["windows"]["companion"]) and w["x"] == LEFT + 150 and w, timeout=5,
            what="the panel to follow the pointer")
        self.assertEqual((companion["x"], companion["y"]), (LEFT + 150, TOP + 100))
        # After the release the panel stays put.
        move_pointer(FAR_AWAY)
        time.sleep(0.2)
        companion = self.app.state()["windows"]["companion"]
        self.assertEqual((companion["x"], companion["y"]), (LEFT + 150, TOP + 100))
        self.assertEqual(self.active(), (True, False))


if __name__ == "__main__":
    unittest.main()
