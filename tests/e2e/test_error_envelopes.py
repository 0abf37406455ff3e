"""Failed commands as the page meets them: the envelope the native core sends
carries the user's text unchanged and the failure's kind, and the page's
promise rejects with an Error holding exactly that text and kind. The
envelopes are recorded in the front end's fixture file, which its own tests
read; SEVANTO_RECORD_ENVELOPES=1 writes the file from this run instead of
comparing with it.

Also: a copy of the executable without its share/ folder still shows the
window icon (it is built in) and reports a missing engine as "notStarted"."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import App
from test_install import installed_copy, main_window_properties, window_ids, xprop
from test_transcription import recording, search_path_without_engine

FIXTURES = os.path.join(harness.REPO, "frontend", "src", "core", "bridge", "__fixtures__", "nativeFailures.json")
RECORDING = os.environ.get("SEVANTO_RECORD_ENVELOPES") == "1"
TRANSCRIBE = {"audioBase64": recording(), "modelId": None, "language": "en", "promptTerms": [], "mode": "dictation",
              "source": "microphone", "profile": "fast"}
# The shell sends the envelope's JSON text as the reply's error message.
RAW_ENVELOPE = ("return JSON.parse(await window.webkit.messageHandlers.sevanto.postMessage("
                "JSON.stringify({cmd, args})).then(() => 'not an envelope', (error) => error.message));")


def fixtures():
    with open(FIXTURES, encoding="utf-8") as f:
        return json.load(f)


class EnvelopeCase(unittest.TestCase):
    """Records each case's envelope, checks the page's rejection against it, and
    compares it with the fixture of the same name."""
    recorded = {}

    def check(self, app, name, command, args):
        script = f"const cmd = {json.dumps(command)}; const args = {json.dumps(args)};" + RAW_ENVELOPE
        envelope = app.eval("main", script)
        self.assertEqual(list(envelope), ["ok", "error", "kind"], envelope)
        self.assertEqual(app.invoke_with_kind("main", command, args), ("error", envelope["error"], envelope["kind"]))
        if RECORDING:
            EnvelopeCase.recorded[name] = envelope
        else:
            self.assertEqual(envelope, fixtures()[name], name)
        return envelope

    @classmethod
    def tearDownClass(cls):
        if RECORDING and cls.recorded:
            merged = fixtures() if os.path.exists(FIXTURES) else {}
            merged.update(cls.recorded)
            with open(FIXTURES, "w", encoding="utf-8") as f:
                json.dump(merged, f, indent=2, ensure_ascii=False)
                f.write("\n")


class NativeFailuresTest(EnvelopeCase):
    def test_each_failure_reaches_the_page_with_its_text_and_kind(self):
        engine = tempfile.mkdtemp(prefix="sevanto-engine-")
        self.addCleanup(shutil.rmtree, engine, ignore_errors=True)
        cases = [
            ("modelNotInstalled", "transcribe_quorvel", dict(TRANSCRIBE, modelId="small"), "notFound"),
            ("argumentMissing", "tray_set_status", {"tooltip": "Sevanto"}, "invalidArgument"),
            ("commandNotFound", "Stop_dictation", {}, "notFound"),
            ("shellCommandRefused", "plugin:window|close", {}, "permission"),
        ]
        with App(extra_env={"SEVANTO_QUORVEL_HOME": engine}) as app:
            app.wait_loaded()
            for name, command, args, kind in cases:
                with self.subTest(name):
                    self.assertEqual(self.check(app, name, command, args)["kind"], kind)


class CopyWithoutShareTest(EnvelopeCase):
    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="sevanto-bare-")
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        os.makedirs(os.path.join(self.prefix, "bin"))
        self.binary = os.path.join(self.prefix, "bin", "sevanto")
        shutil.copy2(harness.executable(), self.binary)

    def test_the_icon_shows_and_a_missing_engine_is_not_started(self):
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        engine = os.path.join(self.prefix, "engine")
        with installed_copy(self.binary):
            with App(extra_env={"SEVANTO_QUORVEL_HOME": engine, "PATH": search_path_without_engine()}) as app:
                app.wait_loaded()
                properties = app.wait_until(main_window_properties, what="the main window's properties")
                self.assertIn("Icon (32 x 32)", properties)
                self.assertEqual(self.icon_pixels(app), self.drawn_icon())
                envelope = self.check(app, "engineRuntimeMissing", "transcribe_quorvel", TRANSCRIBE)
                self.assertEqual(envelope["kind"], "notStarted")

    @staticmethod
    def icon_pixels(app):
        """The main window's _NET_WM_ICON as xprop reads it: width, height, then
        one 0xAARRGGBB number a pixel. Right after the start, xdotool's search
        for visible windows now and then comes back empty, so it is asked again."""
        def pixels():
            for window in window_ids("Sevanto"):
                text = xprop(window, "-notype", "32c", "_NET_WM_ICON")
                if "=" in text:
                    return [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()]
            return None
        return app.wait_until(pixels, what="the main window's icon")

    @staticmethod
    def drawn_icon():
        """The icon as the build draws it, in _NET_WM_ICON's form."""
        sys.path.insert(0, os.path.join(harness.REPO, "tools"))
        import gen_window_icon  # noqa: E402
        drawn = subprocess.run(["rsvg-convert", "-w", "32", "-h", "32", "-f", "png",
                                os.path.join(harness.REPO, "resources", "icons", "sevanto.svg")],
                               check=True, capture_output=True).stdout
        width, height, rgba = gen_window_icon.png_rgba(drawn)
        pixels = [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2] for i in range(0, len(rgba), 4)]
        return [width, height, *pixels]


if __name__ == "__main__":
    unittest.main()
