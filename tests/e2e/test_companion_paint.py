"""What the companion window shows once its state changes: the new state and
nothing of the old one. Without a compositing manager (as here) the window
has a dark backdrop; WebKit's drawing path for it blends every update over
the last one when the page is transparent."""
import subprocess
import time
import unittest

from harness import App
from test_companion_view import send_snapshot, snapshot, wait_for_view

SETTLE = 0.3


def long_error(mode):
    return snapshot("error", mode, motion="off", title="Needs attention", detail="Check the microphone in Settings.",
                    summary="The microphone Built-in Audio Analog Stereo was disconnected during recording.")


def short_complete(mode):
    return snapshot("complete", mode, motion="off", title="Pasted", detail="", summary="2 words saved.",
                    transcriptPreview="Hello there.", wordCount=2)


class CompanionRepaintTest(unittest.TestCase):
    def setUp(self):
        self.app = App()
        self.addCleanup(self.app.close)
        self.app.wait_loaded()
        wait_for_view(self.app)

    def companion_pixels(self):
        """The window's pixels once two looks 0.3 s apart agree (a resize can take a moment to show)."""
        window = self.app.state()["windows"]["companion"]
        area = f"{window['width']}x{window['height']}+{window['x']}+{window['y']}"
        look = lambda: subprocess.run(["import", "-window", "root", "-crop", area, "-depth", "8", "rgb:-"],
                                      capture_output=True, check=True).stdout
        previous, deadline = look(), time.time() + 10
        while time.time() < deadline:
            time.sleep(0.3)
            current = look()
            if current == previous:
                break
            previous = current
        return previous

    def show_again(self):
        for step in ("hide", "show"):
            self.assertEqual(self.app.invoke("main", f"plugin:window|{step}", {"label": "companion"})[0], "ok")
            time.sleep(SETTLE)

    def test_a_new_state_leaves_nothing_of_the_old_one(self):
        self.assertEqual(self.app.invoke("main", "plugin:window|show", {"label": "companion"})[0], "ok")
        for mode in ("card", "pet"):
            with self.subTest(mode=mode):
                send_snapshot(self.app, long_error(mode))
                time.sleep(SETTLE)
                send_snapshot(self.app, short_complete(mode))
                time.sleep(SETTLE)
                after_change = self.companion_pixels()
                # Shown afresh, the window paints the same state from nothing.
                self.show_again()
                # Ghosts of the old state differ by far more than rendering noise (under 14 levels).
                fresh = self.companion_pixels()
                ghost_pixels = sum(abs(a - b) > 14 for a, b in zip(after_change, fresh))
                self.assertEqual(len(after_change), len(fresh))
                self.assertLess(ghost_pixels, 50)

if __name__ == "__main__":
    unittest.main()
