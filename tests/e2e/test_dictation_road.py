"""One whole dictation in the real application: the dictation hotkey pressed
on the X server opens a virtual microphone that plays a spoken sentence, the
second press stops it, the shipped whisper-cli with an echo model makes the
text, which is pasted into a focused GTK text view and saved in the history;
the cues reach the default speaker. Also the hold mode, history off, an
engine without its model, a clipboard another client changed while the text
was being made, and the same road through a loopback Nimbrel service.
Needs the PulseAudio server of scripts/lib/with-test-services."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from fake_nimbrel import FakeNimbrel
import harness
from harness import AppTestCase
from road_audio import Speaker, pactl, speech_file
from test_clipboard import PasteTarget
from test_lifecycle import xdotool
from test_tray import TrayItem
from test_transcription import ECHO_MODEL, search_path_without_engine

SPOKEN = "hello from the echo model"
LOCAL_ENGINE_COULD_NOT_START = ("The local engine could not start because a file it needs is missing. "
                                "Reinstall Sevanto from the Sevanto website, then try again.")

HOTKEY = "CommandOrControl+Shift+Space"
SETTINGS_KEY = "sevanto-settings-v4"
NIMBREL_MODE = {"transcriptionMode": "nimbrel", "nimbrelConsentAccepted": True, "nimbrelLocked": False}


@unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
@unittest.skipUnless(shutil.which("pactl") and subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
                     "no PulseAudio server")
@unittest.skipUnless(shutil.which("espeak-ng"), "no espeak-ng")
class DictationRoadTest(AppTestCase):
    app_onboarded = True
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-road-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.engine = engine = os.path.join(cls.scratch, "engine")
        cls.model = model = os.path.join(engine, "models", "ggml-tiny.bin")
        os.makedirs(os.path.dirname(model))
        subprocess.run([sys.executable, ECHO_MODEL, model, "--dims", "tiny", "--text", SPOKEN], check=True,
                       capture_output=True)
        feed = f"sevanto_road_feed_{os.getpid()}"
        cls.modules = [
            pactl("load-module", "module-null-sink", f"sink_name={feed}"),
            pactl("load-module", "module-remap-source", f"master={feed}.monitor",
                  f"source_name=sevanto_road_mic_{os.getpid()}"),
        ]
        for module in cls.modules:
            cls.addClassCleanup(subprocess.run, ["pactl", "unload-module", module], capture_output=True)
        pactl("set-default-source", f"sevanto_road_mic_{os.getpid()}")
        speech = os.path.join(cls.scratch, "speech.wav")
        # Long enough for every test of the class: a feed that has ended records silence.
        speech_file(speech, "Sevanto writes down what you say.", seconds=180)
        cls.feeder = subprocess.Popen(["paplay", "--latency-msec=20", "-d", feed, speech])
        cls.addClassCleanup(cls.feeder.wait, 10)
        cls.addClassCleanup(cls.feeder.terminate)
        cls.speaker = Speaker(f"sevanto_road_speaker_{os.getpid()}")
        cls.addClassCleanup(cls.speaker.close)
        cls.nimbrel = FakeNimbrel()
        cls.addClassCleanup(cls.nimbrel.close)
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        cls.app_env = {"SEVANTO_QUORVEL_HOME": engine, "SEVANTO_WHISPER_MODEL": model,
                       "PATH": search_path_without_engine(),
                       "SEVANTO_TEST_NIMBREL_API_URL": cls.nimbrel.url()}
        super().setUpClass()
        cls.speaker.wait_running()

    def phase(self):
        return self.app.eval("main", "return document.querySelector('.capture-stage')?.dataset.phase ?? null")

    def status(self):
        return self.app.eval("main", "return document.querySelector('.status-banner')?.textContent")

    def wait_phase(self, phase, timeout=20):
        self.app.wait_until(lambda: self.phase() in (phase, "error"), timeout=timeout,
                            what=f"phase {phase}; status: {self.status()}")
        self.assertEqual(self.phase(), phase, self.status())

    def sessions(self):
        outcome, answer = self.app.invoke("main", "list_sessions")
        self.assertEqual(outcome, "ok", answer)
        return answer

    def change_settings(self, change):
        """Stores the change in the page's settings record and reloads the page; undone after the test."""
        stored = self.app.eval("main", f"return localStorage.getItem({json.dumps(SETTINGS_KEY)})")
        record = json.loads(stored or "{}")
        for key, value in change.items():
            record[key] = {**record[key], **value} if isinstance(value, dict) and key in record else value
        self.reload_with(json.dumps(record))
        self.addCleanup(self.reload_with, stored)

    def reload_with(self, stored):
        self.wait_ready()
        loaded = self.app.state()["windows"]["main"]["loadFinishedEpochMs"]
        # The hotkey is let go first so that its registration shows when the new page holds it.
        self.app.eval("main", f"""
            await window.__SEVANTO_TEST_HOOKS__.core.globalShortcuts.unregister({json.dumps(HOTKEY)});
            const stored = {json.dumps(stored)};
            if (stored === null) localStorage.removeItem({json.dumps(SETTINGS_KEY)});
            else localStorage.setItem({json.dumps(SETTINGS_KEY)}, stored);
            setTimeout(() => location.reload(), 0);
            return true;""")
        self.app.wait_until(lambda: self.app.state()["windows"]["main"]["loadFinishedEpochMs"] not in (None, loaded),
                            what="the reloaded page")

    def wait_ready(self):
        """The page has read the engine status, holds the hotkey and runs no dictation."""
        self.app.wait_until(lambda: self.app.eval(
            "main", "return document.querySelector('#engine-status')?.dataset.state") == "ready", what="the engine status")
        self.app.wait_until(lambda: self.phase() in ("idle", "complete", "error"), what="no dictation under way")
        self.app.wait_until(lambda: self.app.eval("main", f"""
            const core = window.__SEVANTO_TEST_HOOKS__?.core;
            return core !== undefined && await core.globalShortcuts.isRegistered({json.dumps(HOTKEY)});"""),
                            what="the dictation hotkey")

    def dictate(self, hold=False, while_transcribing=None, outcome="complete"):
        """One dictation by the hotkey into a fresh paste target: the target and the history rows it added.
        The two moments the hotkey went down (time.monotonic()) are kept in self.hotkey_presses."""
        self.wait_ready()
        before = len(self.sessions())
        target = PasteTarget()
        self.addCleanup(target.close)

        started = time.monotonic()
        xdotool("keydown" if hold else "key", "ctrl+shift+space")
        self.wait_phase("recording")
        self.app.wait_until(lambda: self.companion_title() == "Listening", what="the companion listening")
        self.app.wait_until(lambda: TrayItem().labels()[0].startswith("Recording · "), what="the status line")
        self.assertTrue(self.app.state()["windows"]["companion"]["visible"])
        time.sleep(1.5)
        stopped = time.monotonic()
        xdotool("keyup" if hold else "key", "ctrl+shift+space")
        self.hotkey_presses = (started, stopped)
        if while_transcribing is not None:
            while_transcribing()
        self.wait_phase(outcome, timeout=60)
        # "complete" shows with the text; the paste and the history follow it ("Pasting and saving...").
        self.app.wait_until(lambda: not self.status().endswith("..."), timeout=20, what="the delivered text")
        after = self.sessions()
        return target, after[:len(after) - before]

    def companion_title(self):
        return self.app.eval("companion", "return document.querySelector('.companion-card__title')?.textContent ?? null")

    def assert_cues_played(self):
        """Start, stop and success cues as separate bursts of sound: the first
        soon after the first press, two more after the second."""
        pressed, released = self.hotkey_presses
        starts = [start for start, _ in self.speaker.wait_bursts(3, since=pressed)]
        self.assertGreaterEqual(len(starts), 3, f"bursts at {[round(t - pressed, 2) for t in starts]} s")
        self.assertLess(starts[0] - pressed, 1.5, "the start cue")
        self.assertLess(starts[0], released, "the start cue")
        self.assertGreaterEqual(len([start for start in starts if start >= released]), 2,
                                f"the stop and success cues: bursts at {[round(t - pressed, 2) for t in starts]} s, "
                                f"the second press at {round(released - pressed, 2)} s")

    def test_the_hotkey_records_transcribes_pastes_and_saves(self):
        for hold in (False, True):
            with self.subTest(hold=hold):
                if hold:
                    self.change_settings({"hotkeys": {"activationMode": "hold"}})
                target, sessions = self.dictate(hold=hold)
                self.assertEqual([(s["rawText"], s["provider"], s["privacyMode"], s["mode"]) for s in sessions],
                                 [(SPOKEN, "local-whisper", "local-only", "message")])
                self.assertRegex(sessions[0]["text"], r"^Hello from the echo model\.?$")
                self.assertEqual(target.wait_text(sessions[0]["text"]), sessions[0]["text"])
                self.assertGreaterEqual(sessions[0]["durationSeconds"], 1)
                self.app.wait_until(lambda: self.companion_title() == "Pasted", what="the companion's last state")
                self.assertEqual(TrayItem().labels()[0], "Local · audio stays on this device")
                if not hold:
                    self.assert_cues_played()

    def test_in_nimbrel_mode_the_service_makes_the_text(self):
        self.change_settings(NIMBREL_MODE)
        self.wait_ready()
        # Without its model the local engine would fail the dictation.
        hidden = self.model + ".away"
        os.rename(self.model, hidden)
        self.addCleanup(os.rename, hidden, self.model)
        self.nimbrel.answer(200, {"text": "greetings from the loopback service", "fallbackUsed": False})
        seen = len(self.nimbrel.requests)
        target, sessions = self.dictate()
        self.assertEqual(self.status(), "Nimbrel transcription completed.")
        [request] = self.nimbrel.requests[seen:]
        self.assertEqual(request["path"], "/v1/nimbrel/transcribe")
        self.assertTrue(request["headers"].get("x-user-id"), request["headers"])
        body = request["body"]
        self.assertTrue(body["audioBase64"].startswith("UklGR"), body["audioBase64"][:16])
        self.assertEqual((body["mimeType"], body["mode"], body["language"]), ("audio/wav", "message", "auto"))
        self.assertGreaterEqual(body["durationSeconds"], 1)
        self.assertEqual([(s["rawText"], s["provider"], s["privacyMode"]) for s in sessions],
                         [("greetings from the loopback service", "nimbrel", "nimbrel")])
        self.assertRegex(sessions[0]["text"], r"^Greetings from the loopback service\.?$")
        self.assertEqual(target.wait_text(sessions[0]["text"]), sessions[0]["text"])

        self.nimbrel.answer(503, {"error": "nimbrel_unavailable"})
        target, sessions = self.dictate(outcome="error")
        self.assertEqual(len(self.nimbrel.requests), seen + 2)
        self.assertEqual(self.status(), "Nimbrel could not finish this recording (nimbrel unavailable). "
                                        "Try again, or switch to Local if you need the transcript now.")
        self.assertEqual((target.text_after(1), sessions), ("", []))

    def test_the_engine_transcribes_the_recording_the_recorder_kept(self):
        self.wait_ready()
        outcome, started = self.app.invoke("main", "start_native_recording", {"deviceName": None})
        self.assertEqual(outcome, "ok", started)
        time.sleep(1.5)
        outcome, stopped = self.app.invoke("main", "stop_native_recording")
        self.assertEqual(outcome, "ok", stopped)
        self.assertRegex(stopped["recordingId"], r"^recording-\d+$")
        request = {"language": "en", "promptTerms": [], "mode": "dictation", "source": "microphone", "profile": "fast"}
        outcome, answer = self.app.invoke("main", "transcribe_quorvel", {**request, "recordingId": stopped["recordingId"]})
        self.assertEqual((outcome, answer["text"] if outcome == "ok" else answer), ("ok", SPOKEN))
        self.assertEqual(self.app.invoke_with_kind("main", "transcribe_quorvel", {**request, "recordingId": "recording-0"}),
                         ("error", "Recording recording-0 is no longer available.", "notFound"))

    def test_the_start_and_stop_commands_drive_a_dictation(self):
        self.wait_ready()
        before = len(self.sessions())
        target = PasteTarget()
        self.addCleanup(target.close)
        # The page's controller decides: with nothing recording there is nothing to stop.
        self.assertEqual(self.app.invoke_with_kind("companion", "stop_dictation"),
                         ("error", "No active recording was found.", "other"))
        outcome, session = self.app.invoke("companion", "start_dictation")
        self.assertEqual(outcome, "ok")
        self.assertRegex(session, r"^session-\d{10}$")
        self.assertAlmostEqual(int(session.split("-")[1]), time.time(), delta=60)
        self.wait_phase("recording")
        self.assertEqual(self.app.invoke("companion", "start_dictation"),
                         ("error", "A dictation is already under way."))
        time.sleep(1.5)
        self.assertEqual(self.app.invoke("companion", "stop_dictation"), ("ok", "Dictation stopped"))
        self.wait_phase("complete", timeout=60)
        self.assertRegex(target.wait_text("Hello from the echo model."), r"^Hello from the echo model\.?$")
        self.app.wait_until(lambda: len(self.sessions()) == before + 1, what="the history row")

    def record_phases(self):
        """From now on every phase the dictation status shows is kept in the page; read them with shown_phases()."""
        self.app.eval("main", """
            const status = document.querySelector('.capture-stage');
            window.__shownPhases = [status.dataset.phase];
            new MutationObserver(() => window.__shownPhases.push(status.dataset.phase))
                .observe(status, { attributes: true, attributeFilter: ['data-phase'] });
            return true;""")

    def shown_phases(self):
        return self.app.eval("main", "return window.__shownPhases")

    def test_stops_while_a_slow_nimbrel_answer_is_awaited_leave_the_dictation_alone(self):
        self.change_settings(NIMBREL_MODE)
        self.wait_ready()
        self.nimbrel.answer(200, {"text": "one answer for one recording", "fallbackUsed": False}, delay=4)
        self.addCleanup(self.nimbrel.answer, 200, {"text": "", "fallbackUsed": False})
        seen = len(self.nimbrel.requests)
        before = len(self.sessions())
        target = PasteTarget()
        self.addCleanup(target.close)
        self.record_phases()

        self.assertEqual(self.app.invoke("main", "start_dictation")[0], "ok")
        self.wait_phase("recording")
        time.sleep(1.5)
        self.app.invoke("main", "stop_dictation")
        self.app.wait_until(lambda: len(self.nimbrel.requests) > seen, what="the Nimbrel request")
        time.sleep(0.5)  # the stop cue has ended
        stopped_again = time.monotonic()
        for _ in range(2):
            self.assertEqual(self.app.invoke("main", "stop_dictation"), ("error", "No active recording was found."))
        self.assertEqual(self.app.invoke("main", "start_dictation"), ("error", "Finishing the previous dictation…"))
        time.sleep(0.5)
        self.assertEqual(self.phase(), "processing", self.status())
        self.assertEqual(self.status(), "Finishing the previous dictation…")

        self.app.wait_until(lambda: self.phase() != "processing", timeout=30, what="the Nimbrel answer")
        delivered = time.monotonic()
        self.assertEqual(self.phase(), "complete", self.status())
        self.assertEqual(target.wait_text("One answer for one recording."), "One answer for one recording.")
        self.assertEqual(len(self.nimbrel.requests), seen + 1)
        self.app.wait_until(lambda: len(self.sessions()) == before + 1, what="the history row")
        time.sleep(1)
        self.assertEqual(len(self.sessions()), before + 1)
        self.assertNotIn("error", self.shown_phases())
        early = [burst for burst in self.speaker.bursts(stopped_again) if burst[0] < delivered - 0.05]
        self.assertEqual(early, [], "no cue between the later stops and the answer")

    def test_an_engine_program_gone_since_the_status_shows_the_engine_start_text(self):
        self.wait_ready()  # the engine was ready when the page last read its status
        shipped = os.path.join(os.path.dirname(os.path.dirname(harness.executable())), "share", "sevanto", "quorvel",
                               "whisper-cli")
        hidden = shipped + ".away"
        os.rename(shipped, hidden)
        self.addCleanup(os.rename, hidden, shipped)
        target, sessions = self.dictate(outcome="error")
        self.assertEqual(self.status(), LOCAL_ENGINE_COULD_NOT_START)
        self.app.wait_until(lambda: self.companion_title() == "Needs attention", what="the companion's error")
        self.assertEqual((target.text_after(1), sessions), ("", []))

    def test_with_history_off_the_text_is_pasted_and_not_saved(self):
        self.change_settings({"historyRetention": "off"})
        target, sessions = self.dictate()
        self.assertRegex(target.wait_text("Hello from the echo model."), r"^Hello from the echo model\.?$")
        self.assertEqual(sessions, [])

    def test_without_its_model_the_engine_fails_the_dictation_and_nothing_is_pasted(self):
        self.wait_ready()  # the engine was ready when the page last read its status
        hidden = self.model + ".away"
        os.rename(self.model, hidden)
        self.addCleanup(os.rename, hidden, self.model)
        target, sessions = self.dictate(outcome="error")
        self.assertEqual(self.status(), "Model tiny is not installed yet.")
        self.app.wait_until(lambda: self.companion_title() == "Needs attention", what="the companion's error")
        self.assertEqual((target.text_after(1), sessions), ("", []))

    def test_a_clipboard_changed_during_transcription_is_kept(self):
        def clipboard(text):
            writer = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
            writer.stdin.write(text.encode())
            writer.stdin.close()
            self.addCleanup(writer.wait, 10)
            self.addCleanup(writer.terminate)

        def copy_elsewhere():
            # The engine's input file shows the marker was taken and the engine runs (about 1 s).
            work = os.path.join(self.engine, "work")
            self.app.wait_until(lambda: os.path.isdir(work) and os.listdir(work), interval=0.005,
                                what="the transcription")
            clipboard("copied by someone else")

        clipboard("before the dictation")
        target, sessions = self.dictate(while_transcribing=copy_elsewhere)
        self.assertIn("You copied something while Sevanto was transcribing, so the transcript was not pasted.",
                      self.status())
        self.app.wait_until(lambda: self.companion_title() == "Kept in Sevanto", what="the companion's last state")
        self.assertEqual(subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                        text=True, timeout=10).stdout, "copied by someone else")
        self.assertEqual(target.text_after(1), "")
        self.assertEqual([s["rawText"] for s in sessions], [SPOKEN])


if __name__ == "__main__":
    unittest.main()
