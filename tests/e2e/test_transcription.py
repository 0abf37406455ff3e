"""On-device transcription and calibration through the real app's bridge,
with the whisper-cli the build ships in share/sevanto/quorvel and echo models
(ggml files whose decoder says a fixed text whatever it hears) made by the
team's model tool: a recording in the recorder's WAV form comes back as the
model's text for every decoding profile, with and without a prompt, with a
named English model and language "en", and with the multilingual model a
request without a model uses and language "auto". Calibration measures the
shipped clip and the speed tiers follow from it. No scratch file is left."""
import base64
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import harness
from harness import App, AppTestCase
from test_lifecycle import press_in_window

ECHO_MODEL = os.environ.get("SEVANTO_ECHO_MODEL_TOOL",
                            os.path.join(harness.REPO, "..", "shared", "tools", "whisper-echo-model.py"))
ENGLISH_TEXT = "hello from the echo model"
MULTILINGUAL_TEXT = "hallo welt"


def recording(seconds=1.0):
    """A recording as stop_native_recording answers it: 16 kHz mono 16-bit PCM,
    44-byte header, base64 with padding."""
    samples = [int(8000 * math.sin(2 * math.pi * 220 * i / 16000)) for i in range(int(16000 * seconds))]
    pcm = struct.pack(f"<{len(samples)}h", *samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1, 16000, 32000, 2,
                         16, b"data", len(pcm))
    return base64.b64encode(header + pcm).decode("ascii")


def search_path_without_engine():
    keep = [entry for entry in os.environ.get("PATH", "").split(":")
            if entry and not any(os.path.exists(os.path.join(entry, name)) for name in ("whisper-cli", "main"))]
    return ":".join(keep)


@unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
class TranscriptionTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-transcription-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.engine = os.path.join(cls.scratch, "engine")
        cls.english = os.path.join(cls.engine, "models", "ggml-tiny.bin")
        cls.multilingual = os.path.join(cls.scratch, "multilingual.bin")
        os.makedirs(os.path.dirname(cls.english))
        for path, extra, text in ((cls.english, [], ENGLISH_TEXT),
                                  (cls.multilingual, ["--multilingual"], MULTILINGUAL_TEXT)):
            subprocess.run([sys.executable, ECHO_MODEL, path, "--dims", "tiny", *extra, "--text", text], check=True,
                           capture_output=True)
        cls.app_env = {"SEVANTO_QUORVEL_HOME": cls.engine, "SEVANTO_WHISPER_MODEL": cls.multilingual,
                       "PATH": search_path_without_engine()}
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        super().setUpClass()
        cls.program = os.path.join(os.path.dirname(os.path.dirname(harness.executable())), "share", "sevanto",
                                   "quorvel", "whisper-cli")
        cls.cache_dir = os.path.join(cls.app.env["XDG_DATA_HOME"], "com.sevanto.desktop")

    def invoke(self, command, args=None):
        return self.app.invoke("main", command, args)

    def call(self, command, args=None):
        outcome, value = self.invoke(command, args)
        self.assertEqual(outcome, "ok", f"{command} failed: {value}")
        return value

    def scratch_files(self):
        work = os.path.join(self.engine, "work")
        return sorted(os.listdir(work)) if os.path.isdir(work) else []

    def transcribe(self, **overrides):
        args = {"audioBase64": recording(), "modelId": None, "language": "en", "promptTerms": [],
                "mode": "dictation", "source": "microphone", "profile": "fast"}
        args.update(overrides)
        return self.invoke("transcribe_quorvel", args)

    def test_a_recording_comes_back_as_the_models_text(self):
        audio = recording()
        for profile in ("fast", "balanced", "quality"):
            for terms in ([], ["Kubernetes", "Grafana"]):
                for language, model_id, model, text in (("en", "tiny", self.english, ENGLISH_TEXT),
                                                        ("auto", None, self.multilingual, MULTILINGUAL_TEXT)):
                    with self.subTest(profile=profile, prompt=bool(terms), language=language):
                        outcome, answer = self.transcribe(audioBase64=audio, modelId=model_id, language=language,
                                                          promptTerms=terms, profile=profile)
                        self.assertEqual(outcome, "ok", answer)
                        self.assertEqual(list(answer), ["text", "durationMs", "binaryPath", "modelPath", "backend",
                                                        "backendLabel"])
                        self.assertEqual((answer["text"], answer["binaryPath"], answer["modelPath"],
                                          answer["backend"], answer["backendLabel"]),
                                         (text, self.program, model, "cpu", "CPU optimized"))
                        self.assertGreater(answer["durationMs"], 0)
                        self.assertEqual(self.scratch_files(), [])

    def test_failures_answer_their_text_and_leave_no_scratch_file(self):
        outcome, text = self.transcribe(audioBase64=base64.b64encode(b"not audio").decode())
        self.assertEqual(outcome, "error")
        self.assertRegex(text, r"^Failed to run local engine: failed to read audio file '.*/work/input-\d+\.wav'$")
        self.assertEqual(self.transcribe(audioBase64="UklGRg")[1], "Invalid audio payload: Invalid padding")
        self.assertEqual(self.transcribe(modelId="small")[1], "Model small is not installed yet.")
        self.assertEqual(self.scratch_files(), [])

    def test_calibration_measures_the_clip_and_the_tiers_follow(self):
        factor = self.call("benchmark_tier", {"modelId": "tiny"})
        self.assertIsInstance(factor, float)
        self.assertGreater(factor, 0)
        with open(os.path.join(self.cache_dir, "backend-profile.json"), encoding="utf-8") as f:
            stored = json.load(f)
        self.assertEqual((stored["backend"], stored["cpuRtf"], stored["gpuRtf"], stored["message"]),
                         ("cpu", factor, None,
                          "CPU was selected because GPU acceleration was not available on this device."))
        self.assertEqual(self.scratch_files(), [])

        tiers = self.call("finalize_calibration", {"measuredMediumRtf": factor, "mediumModelId": "tiny"})
        self.assertEqual((tiers["medium"]["modelId"], tiers["medium"]["predicted"], tiers["medium"]["downloaded"]),
                         ("tiny", False, True))
        self.assertAlmostEqual(tiers["medium"]["realtimeFactor"], factor, places=6)
        self.assertEqual(self.call("runnable_tiers"), tiers)
        with open(os.path.join(self.cache_dir, "benchmark.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), tiers)
        self.assertIsNone(self.call("rerun_benchmark"))
        self.assertEqual(self.call("runnable_tiers")["benchmarkedAt"], "")
        self.assertEqual(self.invoke("benchmark_tier", {"modelId": "base"}), ("error", "Model base is not installed"))


class QuitWhileTheProgramRunsTest(unittest.TestCase):
    def test_quitting_kills_a_transcription_and_a_calibration_in_progress(self):
        args = {"audioBase64": recording(), "modelId": "tiny", "language": "en", "promptTerms": [],
                "mode": "dictation", "source": "microphone", "profile": "fast"}
        transcription = f"window.__SEVANTO__.invoke('transcribe_quorvel', {json.dumps(args)})"
        calibration = "window.__SEVANTO__.invoke('benchmark_tier', {modelId: 'tiny'})"
        # Engine work runs one job at a time: the first runs, the second waits.
        for running, waiting in ((transcription, calibration), (calibration, transcription)):
            with self.subTest(running=running.split("'")[1]):
                self.quit_while_running(running, waiting)

    def quit_while_running(self, running, waiting):
        scratch = tempfile.mkdtemp(prefix="sevanto-hanging-")
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        program = os.path.join(scratch, "whisper-cli")
        with open(program, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\necho started >> \"$0.runs\"\nexec sleep 600\n")
        os.chmod(program, 0o755)
        engine = os.path.join(scratch, "engine")
        os.makedirs(os.path.join(engine, "models"))
        with open(os.path.join(engine, "models", "ggml-tiny.bin"), "wb") as f:
            f.write(b"lmgg")
            f.truncate(75 << 20)

        def runs_started():
            if not os.path.exists(program + ".runs"):
                return 0
            with open(program + ".runs", encoding="utf-8") as f:
                return len(f.readlines())

        with App(extra_env={"SEVANTO_QUORVEL_HOME": engine, "SEVANTO_WHISPER_CLI": program}) as app:
            app.wait_loaded()
            app.eval("main", f"window.pending = [{running}, {waiting}]; return true")
            app.wait_until(lambda: runs_started() == 1, what="the first run to start")
            started = time.monotonic()
            press_in_window("Sevanto", "ctrl+q")
            self.assertEqual(app.wait_exit(10), 0)
            self.assertLess(time.monotonic() - started, 3.0)
        self.assertEqual(runs_started(), 1, "the waiting engine job ran after quitting")
        self.assertEqual(os.listdir(os.path.join(engine, "work")), [])


if __name__ == "__main__":
    unittest.main()
