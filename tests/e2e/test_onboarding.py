"""The onboarding in the real application under Xvfb, from fresh XDG folders:
an injected catalogue whose models are echo models on a loopback server, the
download with its progress, the calibration, the hotkey test pressed with
xdotool while a PulseAudio virtual microphone speaks, start at login, sharing,
and a restart into the main window. Also: an echo model that says "Thank
you." (no speech), and a hotkey another X client holds. Screenshots go to
SEVANTO_SCREENSHOT_DIR when it is set."""
import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import App, AppError
from key_holder import KeyHolder
from road_audio import Microphone, has_pulseaudio, speech_file
from test_main_window import click as click_on_screen, phase, text_of
from test_engine_panel import echo_model, start_model_server
from test_transcription import ECHO_MODEL, search_path_without_engine

SPOKEN = "hello from the onboarding"
# Every id the hardware profile may recommend, so that whatever this machine is, its recommendation is served.
MODEL_IDS = (("tiny", "Tiny"), ("base", "Base"), ("small", "Small"), ("large-v3-turbo-q5_0", "Large Turbo"))
AUTOSTART_ENTRY = os.path.join(".config", "autostart", "com.sevanto.desktop.desktop")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, capture_output=True)


class Rig:
    """An echo model saying `text`, served under every catalogue id, and the environment that points the app at it."""

    def __init__(self, test_class, text):
        self.scratch = tempfile.mkdtemp(prefix="sevanto-onboarding-")
        test_class.addClassCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        body = echo_model(os.path.join(self.scratch, "echo.bin"), text)
        # About 1 MB/s: long enough to see progress and to interrupt.
        self.server, address = start_model_server({f"ggml-{model_id}.bin": body for model_id, _ in MODEL_IDS}, test_class.addClassCleanup)
        catalogue = os.path.join(self.scratch, "catalogue.json")
        digest = hashlib.sha256(body).hexdigest()
        with open(catalogue, "w", encoding="utf-8") as f:
            json.dump([{"id": model_id, "label": label, "sizeLabel": f"~{round(len(body) / (1 << 20))} MB",
                        "sizeBytes": len(body), "sha256": digest, "exactSizeBytes": len(body)}
                       for model_id, label in MODEL_IDS], f)
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        self.env = {
            "PATH": search_path_without_engine(),
            "SEVANTO_TEST_MODEL_CATALOGUE": catalogue,
            "SEVANTO_TEST_MODEL_MIRROR_URL": address,
            "SEVANTO_TEST_MODEL_UPSTREAM_URL": address + "/upstream",
            "SEVANTO_TEST_DOWNLOAD_STALL_MS": "3000",
            "SEVANTO_TEST_DOWNLOAD_RETRY_MS": "50",
        }

    def ranged_requests(self):
        return [header for path, header in self.server.requests if header is not None]


class Wizard:
    """The onboarding of one running app, driven through the X server like a user."""

    def __init__(self, test, app):
        self.test, self.app = test, app

    def step(self):
        try:
            return self.app.eval("main", "return document.querySelector('.onboarding')?.dataset.step ?? null")
        except AppError:
            return None  # a page still coming back after its web process ended answers nothing yet

    def wait_step(self, step, timeout=30):
        self.app.wait_until(lambda: self.step() == step, timeout=timeout, what=f"the step {step!r} (now {self.step()!r})")

    def press(self, label):
        """A real click on the onboarding's button named `label`."""
        self.app.wait_until(lambda: self.app.eval("main", f"""
            const button = [...document.querySelectorAll('.onboarding button')].find((b) => b.textContent === {label!r});
            if (button === undefined || button.disabled) return false;
            document.querySelectorAll('[data-test-target]').forEach((e) => e.removeAttribute('data-test-target'));
            button.dataset.testTarget = '';
            return true;"""), what=f"the button {label!r}")
        click_on_screen(self.app, "[data-test-target]")

    def test_line(self):
        return text_of(self.app, ".onboarding-test-line") or ""

    def wait_line(self, start, timeout=30):
        self.app.wait_until(lambda: self.test_line().startswith(start), timeout=timeout,
                            what=f"the test line {start!r} (now {self.test_line()!r})")

    def progress(self):
        return self.app.eval("main", """
            const line = document.querySelector('.download-progress__line');
            return line === null ? null : Number(line.dataset.received);""")

    def to_pick(self):
        self.wait_step("choose")
        self.press("Set up Local")
        self.wait_step("scan")
        self.press("Continue →")
        self.wait_step("pick")

    def wait_received(self, minimum):
        self.app.wait_until(lambda: (self.progress() or 0) >= minimum, timeout=30, what=f"{minimum} bytes received")

    def wait_ready(self, timeout=90):
        self.wait_step("done", timeout)
        self.test.assertEqual(text_of(self.app, ".onboarding-step h1"), "Ready")
        self.test.assertIsNotNone(text_of(self.app, ".tier-readiness"))

    def test_hotkey(self, keys):
        """Test hotkey, then the shortcut pressed twice with a recording between."""
        self.press("Test hotkey")
        self.app.wait_until(lambda: self.test_line().startswith("Press "), what=f"the wait (now {self.test_line()!r})")
        xdotool("key", keys)
        self.wait_line("Recording.")
        time.sleep(2)
        xdotool("key", keys)
        self.app.wait_until(lambda: self.app.eval("main", "return document.querySelector('.onboarding-test-line')?.dataset.tone")
                            in ("success", "error"), timeout=60, what=f"the test's end (now {self.test_line()!r})")

    def screenshot(self, name):
        folder = os.environ.get("SEVANTO_SCREENSHOT_DIR")
        if folder:
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["import", "-silent", "-window", "root", os.path.join(folder, f"onboarding-{name}.png")],
                           check=True)


def speaking_microphone(test_class, scratch):
    speech = os.path.join(scratch, "speech.wav")
    speech_file(speech, "Sevanto writes down what you say.", seconds=180)
    microphone = Microphone("sevanto_onboarding", speech)
    test_class.addClassCleanup(microphone.close)


needs_echo_model = unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
needs_microphone = unittest.skipUnless(has_pulseaudio() and shutil.which("espeak-ng"), "no PulseAudio server or espeak-ng")


@needs_echo_model
@needs_microphone
class FirstStartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rig = Rig(cls, SPOKEN)
        speaking_microphone(cls, cls.rig.scratch)

    def test_a_first_start_sets_up_the_model_tests_the_hotkey_and_ends_in_a_main_window_that_dictates(self):
        home = os.path.join(self.rig.scratch, "home")
        with App(home=home, extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            wizard.press("Download & set up")
            seen = []
            app.wait_until(lambda: seen.append(wizard.progress()) or wizard.step() != "pick", timeout=60,
                           what="the download to end")
            received = [value for value in seen if value is not None]
            self.assertGreater(len(set(received)), 2, "no progress was shown")
            self.assertEqual(received, sorted(received))
            wizard.wait_ready()
            wizard.screenshot("ready")
            wizard.press("Continue →")
            wizard.wait_step("hotkey")
            app.wait_until(lambda: text_of(app, ".onboarding-hotkey kbd") == "Ctrl+Shift+Space", what="the hotkey label")

            wizard.test_hotkey("ctrl+shift+space")
            line = wizard.test_line()
            self.assertTrue(line.startswith("Your hotkey works and Local recognized your words."), line)
            self.assertIn(f"“{SPOKEN}", line.lower())
            wizard.screenshot("hotkey-passed")

            wizard.press("Continue →")
            wizard.wait_step("login")
            self.assertEqual(text_of(app, ".onboarding-step h1"), "Start Sevanto at login?")
            wizard.screenshot("login")
            wizard.press("Start at login")
            wizard.wait_step("share")
            wizard.press("Share")
            app.wait_until(lambda: text_of(app, ".app-shell") is not None, what="the main window")
            app.wait_until(lambda: os.path.exists(os.path.join(home, AUTOSTART_ENTRY)), what="the autostart entry")
            self.assertEqual(app.stored_settings().get("launchAtLoginPending"), False)
            self.assertTrue(app.stored_settings().get("anonymousUsageStatsEnabled"))
            app.wait_stored_settings_flushed()

        with App(home=home, extra_env=self.rig.env) as app:
            app.wait_until(lambda: text_of(app, ".app-shell") is not None, what="the main window after a restart")
            app.wait_until(lambda: app.eval("main", """
                const core = window.__SEVANTO_TEST_HOOKS__?.core;
                return core !== undefined && await core.globalShortcuts.isRegistered('CommandOrControl+Shift+Space');"""),
                           what="the dictation hotkey")
            xdotool("key", "ctrl+shift+space")
            app.wait_until(lambda: phase(app) == "recording", what="the recording")
            time.sleep(2)
            xdotool("key", "ctrl+shift+space")
            app.wait_until(lambda: phase(app) in ("complete", "error"), timeout=60, what="the transcript")
            self.assertEqual(phase(app), "complete", text_of(app, ".status-banner"))
            self.assertIn(SPOKEN, app.eval("main", "return document.querySelector('.live-text').value").lower())


@needs_echo_model
@needs_microphone
class HotkeyTroubleTest(unittest.TestCase):
    """An echo model that only says "Thank you.", and a shortcut another X client holds."""

    @classmethod
    def setUpClass(cls):
        cls.rig = Rig(cls, "Thank you.")
        speaking_microphone(cls, cls.rig.scratch)

    def test_silence_phrases_are_no_speech_and_a_taken_shortcut_is_unavailable_until_another_is_chosen(self):
        with App(extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            wizard.press("Download & set up")
            wizard.wait_ready()
            wizard.press("Continue →")
            wizard.wait_step("hotkey")

            # Another X client holds the shortcut first: unavailable; Alt+Shift+D then works, and the
            # echo model's "Thank you." counts as no words.
            with KeyHolder("space", control=True, shift=True) as holder:
                self.assertTrue(holder.held)
                wizard.press("Test hotkey")
                wizard.wait_line("Ctrl+Shift+Space could not be reserved.")
                self.assertEqual(wizard.test_line(), "Ctrl+Shift+Space could not be reserved. It may be used by "
                                 "another app or the system. Try a different shortcut.")
                wizard.screenshot("hotkey-unavailable")
                wizard.press("Try a different shortcut")
                app.wait_until(lambda: text_of(app, ".hotkey-recorder kbd") == "Alt+Shift+D", what="the new shortcut")
                wizard.test_hotkey("alt+shift+d")
            self.assertEqual(wizard.test_line(), "The shortcut worked, but Sevanto heard no words. Check that your "
                             "microphone is selected and not muted, then say a short sentence and try again.")
            self.assertEqual(app.stored_settings()["hotkeys"]["dictation"], "Alt+Shift+D")
            wizard.press("Set up later in Settings")
            wizard.wait_step("login")
            # The wizard gave the shortcut back; nothing holds it until the onboarding ends.
            self.assertFalse(app.eval("main", "return await window.__SEVANTO_TEST_HOOKS__.core.globalShortcuts"
                                              ".isRegistered('Alt+Shift+D')"))


if __name__ == "__main__":
    unittest.main()
