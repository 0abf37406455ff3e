"""The companion's own view in the real application: level bands from the
virtual microphone while the main window says it is recording, and clicks
that pass through everywhere but the character."""
import json
import math
import os
import shutil
import struct
import tempfile
import time
import unittest

from harness import App
from road_audio import Microphone, has_pulseaudio
from test_companion import LEFT, TOP, WindowManager, click_and_count, count_presses, move_pointer, wait_for_view


def snapshot(phase, mode="pet", **extra):
    """A companion snapshot as the main window sends it."""
    value = {
        "enabled": True, "displayMode": mode, "avatar": "dog", "motion": "natural", "phase": phase,
        "hotkey": "Ctrl+Shift+Space", "title": "Listening" if phase == "recording" else "Standing by",
        "detail": "Ctrl+Shift+Space to stop", "summary": "Sevanto is recording locally.", "transcriptPreview": "",
        "pasteStatus": "", "wordCount": 0, "selectedMode": "local",
        "activeEngine": "local" if phase == "recording" else None, "nimbrelLocked": False,
        "engineBadge": {"label": "Local", "aria": "Local", "tone": "local"},
        "recordingLine": "Local · stays on this device" if phase == "recording" else "", "nextRecordingLine": "",
    }
    value.update(extra)
    return value


def send_snapshot(app, value):
    app.eval("main", f"await window.__SEVANTO__.emitTo('companion', 'companion-state', {json.dumps(value)}); return true")


def bar_heights(app):
    return app.eval("companion", "return [...document.querySelectorAll('.companion-level')].map((bar) => bar.style.height)")


def write_tone(path, seconds=30, rate=48000):
    """Two tones, 440 Hz and 1.3 kHz, as raw 16-bit mono samples."""
    with open(path, "wb") as f:
        for i in range(seconds * rate):
            t = i / rate
            f.write(struct.pack("<h", int(9000 * math.sin(2 * math.pi * 440 * t) + 6000 * math.sin(2 * math.pi * 1300 * t))))


@unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
class CompanionLevelsTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.mkdtemp(prefix="sevanto-tone-")
        self.addCleanup(shutil.rmtree, scratch, True)
        tone = os.path.join(scratch, "tone.raw")
        write_tone(tone)
        microphone = Microphone("sevanto_view", tone, raw=True, description="Sevanto View Mic")
        self.addCleanup(microphone.close)
        self.app = App()
        self.addCleanup(self.app.close)
        self.app.wait_loaded()
        wait_for_view(self.app)

    def test_the_virtual_microphone_drives_the_level_bars_while_recording(self):
        send_snapshot(self.app, snapshot("recording", mode="card", recordingStartedAt=int(time.time() * 1000)))
        self.app.wait_until(lambda: len(bar_heights(self.app)) == 7, what="the level bars")
        self.assertEqual(bar_heights(self.app), ["4px"] * 7, "no levels before the microphone opens")
        status, started = self.app.invoke("main", "start_native_recording", {"deviceName": None})
        self.assertEqual(status, "ok", started)
        try:
            seen = set()

            def moving():
                heights = tuple(bar_heights(self.app))
                if any(height != "4px" for height in heights):
                    seen.add(heights)
                return len(seen) >= 3

            self.app.wait_until(moving, timeout=15, interval=0.05, what="the bars to follow the microphone")
        finally:
            self.app.invoke("main", "stop_native_recording")
        # A new level shows at once: easing would keep the page repainting between events.
        self.assertEqual(self.app.eval("companion", BAR_CHANGE), {"height": "20px", "animations": 0})
        # Out of recording the bars rest again.
        send_snapshot(self.app, snapshot("processing", mode="card"))
        send_snapshot(self.app, snapshot("recording", mode="card"))
        self.assertEqual(bar_heights(self.app), ["4px"] * 7)

    def test_a_new_level_in_the_card_repaints_the_bars_alone(self):
        self.app.invoke("companion", "plugin:window|set_position", {"x": LEFT, "y": TOP})
        self.app.invoke("companion", "plugin:window|show")
        send_snapshot(self.app, snapshot("recording", mode="card", recordingStartedAt=int(time.time() * 1000)))
        self.app.wait_until(lambda: len(bar_heights(self.app)) == 7, what="the level bars")

        def painted():
            window = self.app.state()["windows"]["companion"]
            return window["paintedFrames"], window["paintedPixels"]

        self.app.wait_until(lambda: painted()[0] > 0, what="the card's first paint")
        time.sleep(0.5)  # the card settles at its size
        status, started = self.app.invoke("main", "start_native_recording", {"deviceName": None})
        self.assertEqual(status, "ok", started)
        try:
            self.app.wait_until(lambda: set(bar_heights(self.app)) != {"4px"}, timeout=15, what="the first level")
            frames, pixels = painted()
            self.app.wait_until(lambda: painted()[0] >= frames + 20, what="twenty more frames of moving bars")
            more_frames, more_pixels = painted()
        finally:
            self.app.invoke("main", "stop_native_recording")
        row = self.app.eval("companion", """
            const box = document.querySelector('.companion-card__body').getBoundingClientRect();
            return box.width * box.height""")
        # The bars change and, once a second, the timer; the row around them does not.
        self.assertLess((more_pixels - pixels) / (more_frames - frames), row / 3)


# A bar's height and its running animations right after a change from 4px to 20px.
BAR_CHANGE = r"""
const bar = document.querySelector('.companion-level');
bar.style.height = '4px';
getComputedStyle(bar).height;
bar.style.height = '20px';
return { height: getComputedStyle(bar).height, animations: bar.getAnimations().length };
"""

RING_AT_REST = "rgba(255, 111, 97, 0.18) 0px 0px 0px 0px | rgb(255, 111, 97)"
RING_AT = r"""
const ring = document.querySelector('.companion-ring');
const pulse = ring.getAnimations().find((animation) => animation.animationName === 'companion-ring-pulse');
// The border's colour as 8-bit sRGB whichever way it is written (a mixed
// colour reads as color(srgb ...)).
const bytes = (color) => {
  const mixed = color.match(/^color\(srgb ([\d.]+) ([\d.]+) ([\d.]+)\)$/);
  return mixed ? `rgb(${mixed.slice(1).map((part) => Math.round(part * 255)).join(', ')})` : color;
};
const at = (time) => {
  if (time !== null) pulse.currentTime = time;
  const style = getComputedStyle(ring);
  return style.boxShadow + ' | ' + bytes(style.borderTopColor);
};
if (pulse === undefined) return %s ? null : [at(null)];
pulse.pause();
const times = %s;
return times.map(at);
"""


class CompanionHaloTest(unittest.TestCase):
    """The listening halo: how it looks at rest and at its peak, and how
    often it changes (every change repaints the ring and the character)."""

    def setUp(self):
        self.app = App()
        self.addCleanup(self.app.close)
        self.app.wait_loaded()
        wait_for_view(self.app)

    def ring_at(self, times, pulsing=True):
        """The ring's halo and colour at `times` (ms) into its pulse; None
        without a pulse, or, with `pulsing` False, the ring as it stands."""
        return self.app.eval("companion", RING_AT % (json.dumps(pulsing), json.dumps(times)))

    def test_the_halo_pulses_between_rest_and_peak_in_a_few_steps_and_holds_with_motion_off(self):
        send_snapshot(self.app, snapshot("recording", recordingStartedAt=int(time.time() * 1000)))
        # The ring fades into its listening colour first.
        self.app.wait_until(lambda: self.ring_at([0]) == [RING_AT_REST], what="the listening pulse at rest")
        peak, back = self.ring_at([600, 1199])
        self.assertEqual(peak, "rgba(255, 111, 97, 0.18) 0px 0px 0px 6px | rgb(255, 145, 130)")
        self.assertNotIn(back, (peak, RING_AT_REST))
        cycle = self.ring_at(list(range(0, 1200, 5)))
        self.assertLessEqual(len(set(cycle)), 18, "the halo changes 15 times a second, not at every frame")
        self.assertGreaterEqual(len(set(cycle)), 9)
        # With motion off the ring holds still at rest (once it has faded there).
        send_snapshot(self.app, snapshot("recording", motion="off"))
        self.app.wait_until(lambda: self.ring_at([0], pulsing=False) == [RING_AT_REST], what="the ring still at rest")
        self.assertIsNone(self.ring_at([0]), "no pulse with motion off")


class CompanionPaintCountTest(unittest.TestCase):
    """The test control's count of the frames the companion paints and of
    the pixels they redraw: only what the page sent as changed."""

    def test_the_animating_pet_redraws_only_part_of_its_window_a_frame(self):
        app = App()
        self.addCleanup(app.close)
        app.wait_loaded()
        wait_for_view(app)
        app.invoke("companion", "plugin:window|set_position", {"x": LEFT, "y": TOP})
        app.invoke("companion", "plugin:window|show")
        send_snapshot(app, snapshot("recording", recordingStartedAt=int(time.time() * 1000)))

        def counts():
            window = app.state()["windows"]["companion"]
            return window["paintedFrames"], window["paintedPixels"], window["width"] * window["height"]

        app.wait_until(lambda: counts()[0] > 0, what="the companion's first paint")
        frames, pixels, area = counts()
        self.assertLessEqual(pixels, frames * area)
        # The bubble fades in once; the count starts when it stands.
        bubble_opacity = "return getComputedStyle(document.querySelector('.companion-bubble')).opacity"
        app.wait_until(lambda: app.eval("companion", bubble_opacity) == "1", what="the bubble shown")
        frames, pixels, _ = counts()
        app.wait_until(lambda: counts()[0] >= frames + 30, what="thirty more frames of the animation")
        more_frames, more_pixels, area = counts()
        per_frame = (more_pixels - pixels) / (more_frames - frames)
        self.assertGreater(per_frame, 0)
        # The character and its ring change; the bubble beside them does not.
        self.assertLess(per_frame, area / 2)


class CompanionClickThroughTest(unittest.TestCase):
    def setUp(self):
        move_pointer((1200, 760))
        self.wm = WindowManager()
        self.addCleanup(self.wm.close)
        self.app = App()
        self.addCleanup(self.app.close)
        self.app.wait_loaded()
        self.app.wait_until(lambda: self.app.state()["windows"]["main"]["active"], what="main to take the focus")
        wait_for_view(self.app)
        count_presses(self.app)

    def click(self, point):
        return click_and_count(self.app, point)

    def show_pet(self, phase, size):
        send_snapshot(self.app, snapshot(phase))
        self.app.invoke("companion", "plugin:window|set_position", {"x": LEFT, "y": TOP})
        self.app.invoke("companion", "plugin:window|show")
        self.app.wait_until(lambda: (w := self.app.state()["windows"]["companion"])["visible"]
                            and (w["width"], w["height"]) == size, what=f"the pet at {size}")
        time.sleep(0.4)  # the hit shapes are sent again 260 ms after a layout change

    def test_clicks_reach_the_character_and_pass_through_elsewhere(self):
        # Idle: a 120 x 120 window whose circle is the only target.
        self.show_pet("idle", (120, 120))
        self.assertEqual(self.click((LEFT + 60, TOP + 60)), (0, 1), "the character takes the click")
        self.assertEqual(self.click((LEFT + 6, TOP + 6)), (1, 0), "the corner passes it to the window below")
        # Recording: the bubble becomes a target too; below the avatar still passes through.
        self.show_pet("recording", (360, 118))
        bubble = self.app.eval("companion", """
            const box = document.querySelector('.companion-bubble').getBoundingClientRect();
            return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)]""")
        self.assertEqual(self.click((LEFT + bubble[0], TOP + bubble[1])), (0, 1))
        self.assertEqual(self.click((LEFT + 46, TOP + 59)), (0, 1))
        self.assertEqual(self.click((LEFT + 4, TOP + 114)), (1, 0))
        self.assertFalse(self.app.state()["windows"]["companion"]["active"], "the companion never takes the focus")


if __name__ == "__main__":
    unittest.main()
