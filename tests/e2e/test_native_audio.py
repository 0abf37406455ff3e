"""The recorder and sound-cue commands through the real application's bridge,
with the level events arriving in the companion page. Needs the PulseAudio
server of scripts/lib/with-test-services."""
import time
import unittest

from harness import App, AppTestCase
from road_audio import Microphone, has_pulseaudio, pactl

MICROPHONE = "Sevanto E2E Mic"
SILENT = ("The microphone recording was silent. Check microphone permission, the selected input device, "
          "and whether the microphone is muted.")


@unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
class NativeAudioTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        # Silence keeps the idle null sink delivering short buffers.
        cls.microphone = Microphone("sevanto_e2e", "/dev/zero", raw=True, description=MICROPHONE)
        cls.addClassCleanup(cls.microphone.close)
        super().setUpClass()

    def levels_in_companion(self):
        return self.app.eval("companion", "return window.__levels.length")

    def test_recording_commands_answer_and_levels_reach_the_companion(self):
        self.app.eval("companion", "window.__levels = [];"
                                   " await window.__SEVANTO__.listen('companion-audio-levels',"
                                   " (e) => window.__levels.push(e.payload.bands)); return true;")
        status, listed = self.app.invoke("main", "list_input_devices")
        self.assertEqual(status, "ok", listed)
        self.assertEqual(listed["defaultName"], MICROPHONE)
        self.assertEqual(listed["devices"][0], MICROPHONE)

        status, started = self.app.invoke("main", "start_native_recording", {"deviceName": MICROPHONE})
        self.assertEqual(status, "ok", started)
        self.assertEqual(started["deviceName"], MICROPHONE)
        self.assertFalse(started["requestedDeviceMissing"])
        self.app.wait_until(lambda: self.levels_in_companion() >= 6, timeout=15, what="level events in the companion")
        self.assertEqual(self.app.invoke("main", "stop_native_recording"), ("error", SILENT))

        bands = self.app.eval("companion", "return window.__levels[window.__levels.length - 1]")
        self.assertEqual(len(bands), 7)
        received = self.levels_in_companion()
        time.sleep(0.4)
        self.assertEqual(self.levels_in_companion(), received, "no level events after the stop")

    def test_sound_cues_play_or_say_why_not(self):
        self.assertEqual(self.app.invoke("main", "play_sound_cue", {"cue": "success", "variant": "drum-warm-conga"}),
                         ("ok", None))
        self.assertEqual(self.app.invoke("companion", "play_sound_cue", {"cue": "start", "variant": "Loud"}),
                         ("error", "Unknown sound variant: Loud."))

    def test_a_cue_the_native_side_refuses_plays_in_the_page_from_its_own_origin(self):
        self.app.wait_test_hooks(("main",))
        # Counts the page's own playbacks by the length of what they play.
        handed_over = self.app.eval("main", """
            window.__cueLengths = [];
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
              window.__cueLengths.push(this.buffer.duration);
              return start.apply(this, args);
            };
            return window.__SEVANTO_TEST_HOOKS__.core.cues.playCue('stop', 'Loud');""")
        self.assertTrue(handed_over)
        lengths = self.app.wait_until(lambda: self.app.eval("main", "return window.__cueLengths"), timeout=10,
                                      what="the cue to play in the page")
        # "Loud" has no sounds of its own: the default theme's stop cue, fetched from the page's origin.
        self.assertEqual(len(lengths), 1)
        self.assertAlmostEqual(lengths[0], 0.435, places=3)


@unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
class NoMicrophoneTest(unittest.TestCase):
    def test_a_speaker_monitor_is_no_microphone(self):
        # The test server's only source is its null sink's monitor, which is
        # also the default: recording from it would capture the speakers.
        sources = pactl("list", "short", "sources").splitlines()
        self.assertTrue(sources and all(".monitor" in line for line in sources), sources)
        pactl("set-default-source", sources[0].split("\t")[1])
        with App() as app:
            app.wait_loaded()
            self.assertEqual(app.invoke("main", "list_input_devices"), ("ok", {"defaultName": None, "devices": []}))
            self.assertEqual(app.invoke("main", "start_native_recording"),
                             ("error", "No microphone input device is available."))


if __name__ == "__main__":
    unittest.main()
