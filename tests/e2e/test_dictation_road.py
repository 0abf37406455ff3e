"""One whole dictation in the real application: the dictation hotkey pressed
on the X server opens a virtual microphone that plays a tone, the second
press stops it, the shipped whisper-cli with an echo model makes the text,
which is pasted into a focused GTK text view and saved in the history.
Needs the PulseAudio server of scripts/lib/with-test-services."""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from harness import App
from test_clipboard import PasteTarget
from test_lifecycle import xdotool
from test_transcription import ECHO_MODEL, search_path_without_engine

SPOKEN = "hello from the echo model"


def pactl(*args):
    return subprocess.run(["pactl", *args], capture_output=True, text=True, check=True).stdout.strip()


def tone_file(path, seconds=60):
    frames = [int(9000 * math.sin(2 * math.pi * 330 * i / 48000)) for i in range(48000)]
    second = struct.pack(f"<{len(frames)}h", *frames)
    with open(path, "wb") as f:
        for _ in range(seconds):
            f.write(second)


@unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
@unittest.skipUnless(shutil.which("pactl") and subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
                     "no PulseAudio server")
class DictationRoadTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-road-")
        engine = os.path.join(cls.scratch, "engine")
        model = os.path.join(engine, "models", "ggml-tiny.bin")
        os.makedirs(os.path.dirname(model))
        subprocess.run([sys.executable, ECHO_MODEL, model, "--dims", "tiny", "--text", SPOKEN], check=True,
                       capture_output=True)
        feed = f"sevanto_road_feed_{os.getpid()}"
        cls.modules = [
            pactl("load-module", "module-null-sink", f"sink_name={feed}"),
            pactl("load-module", "module-remap-source", f"master={feed}.monitor",
                  f"source_name=sevanto_road_mic_{os.getpid()}"),
        ]
        pactl("set-default-source", f"sevanto_road_mic_{os.getpid()}")
        tone = os.path.join(cls.scratch, "tone.raw")
        tone_file(tone)
        cls.feeder = subprocess.Popen(["paplay", "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                                       "--latency-msec=20", "-d", feed, tone])
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        cls.app = App(extra_env={"SEVANTO_QUORVEL_HOME": engine, "SEVANTO_WHISPER_MODEL": model,
                                 "PATH": search_path_without_engine()})
        cls.app.wait_loaded()

    @classmethod
    def tearDownClass(cls):
        cls.app.close()
        cls.feeder.terminate()
        cls.feeder.wait(10)
        for module in reversed(cls.modules):
            subprocess.run(["pactl", "unload-module", module], capture_output=True)
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def phase(self):
        return self.app.eval("main", "return document.querySelector('#dictation-status')?.dataset.phase ?? null")

    def wait_phase(self, phase, timeout=20):
        self.app.wait_until(lambda: self.phase() in (phase, "error"), timeout=timeout,
                            what=f"phase {phase}; status: " + str(self.app.eval(
                                "main", "return document.querySelector('#dictation-status')?.textContent")))
        self.assertEqual(self.phase(), phase, self.app.eval("main", "return document.querySelector('#dictation-status')?.textContent"))

    def test_the_hotkey_records_transcribes_pastes_and_saves(self):
        self.app.wait_until(lambda: self.app.eval(
            "main", "return document.querySelector('#engine-status')?.dataset.state") == "ready", what="the engine status")
        self.wait_phase("idle")
        self.app.wait_until(lambda: self.app.eval("main", """
            return await window.__SEVANTO_TEST_HOOKS__.core.globalShortcuts.isRegistered('CommandOrControl+Shift+Space');"""),
                            what="the dictation hotkey")
        target = PasteTarget()
        self.addCleanup(target.close)

        xdotool("key", "ctrl+shift+space")
        self.wait_phase("recording")
        time.sleep(1.5)
        xdotool("key", "ctrl+shift+space")
        self.wait_phase("complete", timeout=60)

        def saved():
            outcome, answer = self.app.invoke("main", "list_sessions")
            self.assertEqual(outcome, "ok", answer)
            return answer
        self.app.wait_until(lambda: len(saved()) == 1, timeout=20, what="the saved dictation")
        sessions = saved()
        self.assertEqual([(s["rawText"], s["provider"], s["privacyMode"], s["mode"]) for s in sessions],
                         [(SPOKEN, "local-whisper", "local-only", "message")])
        self.assertRegex(sessions[0]["text"], r"^Hello from the echo model\.?$")
        self.assertEqual(target.wait_text(sessions[0]["text"]), sessions[0]["text"])
        self.assertGreaterEqual(sessions[0]["durationSeconds"], 1)


if __name__ == "__main__":
    unittest.main()
