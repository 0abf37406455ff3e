"""The local-engine panel in the real application under Xvfb: downloads from
the catalogue over a loopback model server with progress and speed to done,
a cancel that leaves a paused download which later resumes from its partial
file, a server that drops mid-body, a failed download with the smaller-model
offer, an import through the system's file chooser, typed with xdotool, a
re-run of the setup without the medium tier's model, and a dictation (from
a PulseAudio virtual microphone) with the model chosen last. The models are
echo models, each saying its own text. A download cancelled from the panel
is answered while a transcription is still running (a speech program that
waits for the test). Screenshots of the panel go to SEVANTO_SCREENSHOT_DIR
when it is set."""
import hashlib
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from harness import AppTestCase
from road_audio import Microphone, has_pulseaudio, speech_file
from test_long_engine_work import waiting_speech_program
from test_main_window import click as click_on_screen, phase, text_of
from test_transcription import ECHO_MODEL, search_path_without_engine

PAUSED = "Download paused — resume it anytime from the model list."
DOWNLOADED = "Local model downloaded and selected."
CHUNK = 64 * 1024
CHUNK_GAP_S = 0.06  # about 1 MB/s: a download lasts long enough to show its speed


class ModelServer(http.server.BaseHTTPRequestHandler):
    """Serves /models/ggml-<id>.bin from `files`, slowly, honouring Range;
    ids in `drop_once` lose their connection half-way the first time."""

    def do_GET(self):
        server = self.server
        name = self.path.rsplit("/", 1)[-1]
        body = server.files.get(name) if self.path.startswith("/models/") else None
        server.requests.append((self.path, self.headers.get("Range")))
        if body is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        start = 0
        match = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range") or "")
        if match:
            start = int(match.group(1))
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {start}-{len(body) - 1}/{len(body)}")
        else:
            self.send_response(200)
        self.send_header("Content-Length", str(len(body) - start))
        self.end_headers()
        drop_at = len(body) // 2 if name in server.drop_once else None
        try:
            for at in range(start, len(body), CHUNK):
                if drop_at is not None and at >= drop_at:
                    server.drop_once.discard(name)
                    self.close_connection = True
                    return
                self.wfile.write(body[at:at + CHUNK])
                self.wfile.flush()
                time.sleep(CHUNK_GAP_S)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *args):
        pass


def start_model_server(files, add_cleanup):
    """A loopback model server serving `files` by name, stopped by `add_cleanup`; answers it and its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ModelServer)
    server.files = files
    server.requests = []
    server.drop_once = set()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    add_cleanup(server.shutdown)
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def click(app, selector):
    """A real pointer click on the element, scrolled into view first (the panel is taller than the window)."""
    app.wait_until(lambda: app.eval("main", f"""
        const element = document.querySelector({selector!r});
        if (element === null) return false;
        element.scrollIntoView({{ block: 'center' }});
        return true;"""), what=f"{selector} in the page")
    click_on_screen(app, selector)


def echo_model(path, text):
    subprocess.run([sys.executable, ECHO_MODEL, path, "--dims", "small", "--text", text], check=True,
                   capture_output=True)
    with open(path, "rb") as f:
        return f.read()


@unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
class EnginePanelTest(AppTestCase):
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-engine-panel-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.tiny = echo_model(os.path.join(cls.scratch, "tiny.bin"), "tiny speaks")
        cls.base = echo_model(os.path.join(cls.scratch, "base.bin"), "base speaks")
        cls.server, address = start_model_server({"ggml-tiny.bin": cls.tiny, "ggml-base.bin": cls.base}, cls.addClassCleanup)

        def entry(model_id, label, body):
            return {"id": model_id, "label": label, "sizeLabel": f"~{round(len(body) / (1 << 20))} MB",
                    "sizeBytes": len(body), "sha256": hashlib.sha256(body).hexdigest(), "exactSizeBytes": len(body)}

        catalogue = os.path.join(cls.scratch, "catalogue.json")
        with open(catalogue, "w", encoding="utf-8") as f:
            # "small" is served by nobody, so its download fails.
            json.dump([entry("tiny", "Tiny", cls.tiny), entry("base", "Base", cls.base),
                       entry("small", "Small", cls.base)], f)
        cls.engine = os.path.join(cls.scratch, "engine")
        cls.microphone = None
        if has_pulseaudio() and shutil.which("espeak-ng"):
            speech = os.path.join(cls.scratch, "speech.wav")
            speech_file(speech, "Sevanto writes down what you say.", seconds=120)
            cls.microphone = Microphone("sevanto_engine_panel", speech)
            cls.addClassCleanup(cls.microphone.close)
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        cls.app_env = {
            "PATH": search_path_without_engine(),
            "SEVANTO_QUORVEL_HOME": cls.engine,
            "SEVANTO_TEST_MODEL_CATALOGUE": catalogue,
            "SEVANTO_TEST_MODEL_MIRROR_URL": address,
            "SEVANTO_TEST_MODEL_UPSTREAM_URL": address + "/upstream",
            "SEVANTO_TEST_DOWNLOAD_STALL_MS": "3000",
            "SEVANTO_TEST_DOWNLOAD_RETRY_MS": "50",
        }
        super().setUpClass()
        click(cls.app, ".nav-button[aria-label='Settings']")
        cls.app.wait_until(lambda: text_of(cls.app, ".engine-panel") is not None, what="the engine panel")
        cls.app.eval("main", "document.querySelector('.model-catalog').open = true; return true;")

    # -- helpers ---------------------------------------------------------
    def status_line(self):
        return text_of(self.app, ".status-banner") or ""

    def wait_status(self, text, timeout=60):
        self.app.wait_until(lambda: self.status_line() == text, timeout=timeout,
                            what=f"the status {text!r} (now {self.status_line()!r})")

    def screenshot(self, name):
        folder = os.environ.get("SEVANTO_SCREENSHOT_DIR")
        if not folder:
            return
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-silent", "-window", "root", os.path.join(folder, f"engine-panel-{name}.png")],
                       check=True)

    def progress(self):
        """(received bytes, the line) of the progress view, or None when none shows."""
        return self.app.eval("main", """
            const line = document.querySelector('.download-progress__line');
            return line === null ? null : [Number(line.dataset.received), line.textContent];""")

    def follow_download(self, until_text=None, timeout=60):
        """Polls the progress view until `until_text` shows in its line (or the
        download ends); answers every received figure seen, in order."""
        seen = []
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shown = self.progress()
            if shown is None:
                if seen:
                    return seen
            else:
                seen.append(shown[0])
                if until_text is not None and until_text in shown[1]:
                    return seen
            time.sleep(0.05)
        self.fail(f"the download did not end in {timeout} s; seen {seen[-3:]}")

    def catalogue_button(self, model_id, index=1):
        """The entry's first button (Download, or Select when installed), or its `index`th."""
        return f".model-entry[data-model-id='{model_id}'] .model-entry__actions button:nth-child({index})"

    def installed(self, model_id):
        return os.path.exists(os.path.join(self.engine, "models", f"ggml-{model_id}.bin"))

    # -- the tests, in order ----------------------------------------------
    def test_1_catalogue_download_shows_progress_and_speed_to_done(self):
        self.screenshot("idle")
        click(self.app, self.catalogue_button("tiny"))
        self.app.wait_until(lambda: text_of(self.app, ".engine-download p") == "Downloading Tiny…",
                            what="the downloading line")
        seen = self.follow_download(until_text="MB/s")
        line = self.progress()[1]
        self.assertRegex(line, r"^\d+ MB / 7 MB · (under a minute left|about \d+ min left) · \d+\.\d MB/s$")
        self.screenshot("downloading")
        seen += self.follow_download()
        self.assertEqual(seen, sorted(seen))
        self.wait_status(DOWNLOADED)
        self.assertTrue(self.installed("tiny"))
        self.assertEqual(text_of(self.app, ".model-entry.is-selected strong"), "Tiny")

    def test_2_a_tier_download_cancelled_pauses_and_a_later_download_resumes_from_the_partial(self):
        self.assertEqual(self.app.stored_settings().get("selectedTier", "medium"), "medium")
        # The fast tier holds "base"; not yet measured, it counts as out of budget and asks first.
        click(self.app, ".tier-card[data-tier='fast']")
        self.app.wait_until(lambda: text_of(self.app, ".inline-confirm strong") == "Fast may run slowly",
                            what="the tier warning")
        click(self.app, ".inline-confirm .text-button.primary")
        self.app.wait_until(lambda: text_of(self.app, ".tier-card[data-tier='fast'] .tier-card__overlay") == "Downloading…",
                            what="the fast card downloading")
        self.app.wait_until(lambda: (self.progress() or [0])[0] > 1 << 20, what="a first MB of base")
        click(self.app, ".download-progress button")
        self.app.wait_until(lambda: text_of(self.app, ".download-progress button") in ("Cancelling…", None),
                            what="the cancel request shown")
        self.wait_status(PAUSED)
        self.assertFalse(self.installed("base"))
        partial = os.path.join(self.engine, "models", "ggml-base.bin.partial")
        self.assertTrue(os.path.exists(partial))
        self.assertEqual(text_of(self.app, ".model-entry.is-selected strong"), "Tiny")
        self.app.wait_until(lambda: self.app.stored_settings().get("selectedTier") == "medium", what="the previous tier back")

        self.server.requests.clear()
        click(self.app, self.catalogue_button("base"))
        seen = self.follow_download()
        self.wait_status(DOWNLOADED)
        ranges = [header for path, header in self.server.requests if path.endswith("ggml-base.bin")]
        self.assertTrue(ranges and ranges[0] and ranges[0].startswith("bytes="), self.server.requests)
        self.assertEqual(seen, sorted(seen))
        with open(os.path.join(self.engine, "models", "ggml-base.bin"), "rb") as f:
            self.assertEqual(f.read(), self.base)

    def test_3_a_dropped_connection_never_moves_the_bar_back_and_ends_done(self):
        click(self.app, self.catalogue_button("base", 2))
        self.app.wait_until(lambda: text_of(self.app, ".inline-confirm strong") == "Delete Base?",
                            what="the delete confirmation")
        self.assertTrue(self.installed("base"))
        click(self.app, ".inline-confirm .text-button.primary")
        self.wait_status("Local model deleted.")
        self.assertFalse(self.installed("base"))

        self.server.drop_once.add("ggml-base.bin")
        click(self.app, self.catalogue_button("base"))
        seen = self.follow_download()
        self.wait_status(DOWNLOADED)
        self.assertNotIn("ggml-base.bin", self.server.drop_once)
        self.assertEqual(seen, sorted(seen))
        self.assertTrue(self.installed("base"))

    def test_4_select(self):
        click(self.app, self.catalogue_button("tiny"))
        self.wait_status("Local model selected.")
        self.assertEqual(text_of(self.app, ".model-entry.is-selected strong"), "Tiny")

    def test_5_a_failed_download_offers_the_smaller_model(self):
        click(self.app, self.catalogue_button("small"))
        self.app.wait_until(lambda: text_of(self.app, ".engine-offer p") is not None, timeout=60,
                            what="the smaller-model offer")
        self.assertEqual(text_of(self.app, ".engine-offer p"), "Network trouble? Try the smaller Base (~7 MB) instead.")
        self.assertEqual(text_of(self.app, ".engine-offer button"), "Download Base")
        self.screenshot("failed")

    def test_6_import_through_the_file_chooser(self):
        folder = os.path.join(self.scratch, "to-import")
        os.makedirs(folder, exist_ok=True)
        wrong = bytearray(self.base)
        wrong[-1] ^= 0xFF
        wrong_path = os.path.join(folder, "ggml-base.bin")
        with open(wrong_path, "wb") as f:
            f.write(wrong)

        click(self.app, ".model-import .text-button:not(.primary)")
        chooser = self.app.wait_until(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Choose a model file$"],
            capture_output=True, text=True).stdout.split(), what="the file chooser")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", chooser], check=False)
        subprocess.run(["xdotool", "key", "--window", chooser, "ctrl+l"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "type", "--delay", "20", wrong_path], check=True)
        time.sleep(0.2)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.app.wait_until(lambda: self.app.eval(
            "main", "return document.querySelector('.model-import input').value") == wrong_path,
            what="the chosen path in the field")
        self.assertEqual(self.app.eval("main", "return document.querySelector('.model-import select').value"), "base")
        click(self.app, ".model-import .text-button.primary")
        self.app.wait_until(lambda: self.status_line().startswith("The selected file is not the official Base model"),
                            what=f"the checksum text (now {self.status_line()!r})")
        self.assertIn("(checksum mismatch)", self.status_line())

    def test_7_rerun_setup_without_the_medium_model_asks_for_a_model_first(self):
        click(self.app, ".engine-recommendation__actions .text-button")
        self.app.wait_until(lambda: text_of(self.app, ".engine-alert") is not None, what="the calibration error")
        self.assertEqual(text_of(self.app, ".engine-alert"), "Install a model first by picking a tier below.")

    def test_8_a_dictation_uses_the_chosen_model(self):
        if self.microphone is None:
            self.skipTest("no PulseAudio server or espeak-ng")
        click(self.app, self.catalogue_button("base"))
        self.app.wait_until(lambda: text_of(self.app, ".model-entry.is-selected strong") == "Base", what="Base selected")
        self.wait_status("Local model selected.")
        click(self.app, ".nav-button[aria-label='Dictation']")
        self.app.wait_until(lambda: phase(self.app) in ("idle", "complete"), what="the dictation view")
        click(self.app, ".capture-button")
        self.app.wait_until(lambda: phase(self.app) == "recording", what="the recording")
        time.sleep(1.5)
        click(self.app, ".capture-button")
        self.app.wait_until(lambda: phase(self.app) in ("complete", "error"), timeout=60, what="the transcript")
        self.assertEqual(phase(self.app), "complete", text_of(self.app, ".status-banner"))
        text = self.app.eval("main", "return document.querySelector('.live-text').value")
        self.assertIn("base speaks", text.lower())
        self.assertNotIn("tiny", text.lower())


class CancelDuringTranscriptionTest(AppTestCase):
    """The panel's cancel does not wait behind a transcription: the speech
    program is a stand-in that runs until the test releases it."""
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-engine-cancel-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        installed = b"lmgg" + bytes(1 << 20)
        cls.base = os.urandom(6 << 20)
        cls.server, address = start_model_server({"ggml-base.bin": cls.base}, cls.addClassCleanup)

        catalogue = os.path.join(cls.scratch, "catalogue.json")
        with open(catalogue, "w", encoding="utf-8") as f:
            json.dump([{"id": model_id, "label": label, "sizeLabel": "~1 MB", "sizeBytes": len(body),
                        "sha256": hashlib.sha256(body).hexdigest(), "exactSizeBytes": len(body)}
                       for model_id, label, body in (("tiny", "Tiny", installed), ("base", "Base", cls.base))], f)
        cls.engine = os.path.join(cls.scratch, "engine")
        os.makedirs(os.path.join(cls.engine, "models"))
        with open(os.path.join(cls.engine, "models", "ggml-tiny.bin"), "wb") as f:
            f.write(installed)
        cls.program = waiting_speech_program(os.path.join(cls.scratch, "bin", "whisper-cli"))
        os.environ.pop("SEVANTO_WHISPER_CLI_VULKAN", None)
        cls.app_env = {
            "SEVANTO_QUORVEL_HOME": cls.engine,
            "SEVANTO_WHISPER_CLI": cls.program,
            "SEVANTO_WHISPER_MODEL": "",
            "SEVANTO_TEST_MODEL_CATALOGUE": catalogue,
            "SEVANTO_TEST_MODEL_MIRROR_URL": address,
            "SEVANTO_TEST_MODEL_UPSTREAM_URL": address + "/upstream",
        }
        super().setUpClass()
        click(cls.app, ".nav-button[aria-label='Settings']")
        cls.app.wait_until(lambda: text_of(cls.app, ".engine-panel") is not None, what="the engine panel")
        cls.app.eval("main", "document.querySelector('.model-catalog').open = true; return true;")

    def transcription_answer(self):
        return self.app.eval("main", "return window.__transcription ?? null")

    def test_a_download_cancelled_while_a_transcription_runs_is_answered_at_once(self):
        self.app.eval("main", """
            window.__SEVANTO__.invoke('transcribe_quorvel', {audioBase64: 'UklGRg==', modelId: 'tiny', language: 'en',
                promptTerms: [], mode: 'dictation', source: 'microphone', profile: 'fast'})
              .then(() => { window.__transcription = 'answered'; }, () => { window.__transcription = 'failed'; });
            return true;""")
        self.app.wait_until(lambda: os.path.exists(self.program + ".starts"), what="the speech program to start")

        click(self.app, ".model-entry[data-model-id='base'] .model-entry__actions button:nth-child(1)")
        self.app.wait_until(lambda: (self.app.eval("main", """
            const line = document.querySelector('.download-progress__line');
            return line === null ? 0 : Number(line.dataset.received);""") or 0) > 1 << 20, what="a first MB of base")
        click(self.app, ".download-progress button")
        self.app.wait_until(lambda: text_of(self.app, ".status-banner") == PAUSED, timeout=10,
                            what=f"the paused text (now {text_of(self.app, '.status-banner')!r})")
        self.assertIsNone(self.transcription_answer(), "the transcription ended before the cancel was answered")
        self.assertFalse(os.path.exists(os.path.join(self.engine, "models", "ggml-base.bin")))

        with open(self.program + ".release", "w", encoding="utf-8"):
            pass
        self.app.wait_until(lambda: self.transcription_answer() is not None, what="the transcription's answer")


if __name__ == "__main__":
    unittest.main()
