"""The main window's shell in the real application under Xvfb: the dictation
view shows what the native engine reports, a click on its microphone button
records from a virtual microphone and ends with the echo model's text in the
text area, on the clipboard and in History; a dictation hotkey another X
client holds shows the failure banner until it is let go; a launch at login
of a fresh profile shows the onboarding and grabs nothing; the status-bar
line follows a mode switch; a profile with German saved starts in German
and the companion follows it. Needs the PulseAudio server of
scripts/lib/with-test-services."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import json
import unittest

from harness import SETTINGS_KEY, App, AppTestCase
from key_holder import KeyHolder
from road_audio import Microphone, has_pulseaudio, speech_file
from test_clipboard import PasteTarget, xclip_out
from test_lifecycle import xdotool
from test_transcription import ECHO_MODEL, search_path_without_engine
from test_tray import TrayItem

HOTKEY = "CommandOrControl+Shift+Space"
SPOKEN = "hello from the echo model"
CORE = "const core = window.__SEVANTO_TEST_HOOKS__.core;"


def text_of(app, selector):
    return app.eval("main", f"return document.querySelector({selector!r})?.textContent ?? null")


def click(app, selector):
    """A real pointer click on the centre of the element, through the X server."""
    box = app.wait_until(lambda: app.eval("main", f"""
        const element = document.querySelector({selector!r});
        if (element === null) return null;
        const box = element.getBoundingClientRect();
        return [box.x + box.width / 2, box.y + box.height / 2];"""), what=f"{selector} on screen")
    window = app.state()["windows"]["main"]
    xdotool("mousemove", "--sync", str(round(window["x"] + box[0])), str(round(window["y"] + box[1])))
    xdotool("click", "1")


def phase(app):
    return app.eval("main", "return document.querySelector('.capture-stage')?.dataset.phase ?? null")


def hotkey_line(app):
    return app.eval("main", "return document.querySelector('.count-line')?.textContent ?? ''")


def main_window_id():
    return xdotool("search", "--onlyvisible", "--name", "^Sevanto$").splitlines()[0]


@unittest.skipUnless(os.path.exists(ECHO_MODEL), f"no echo model tool at {ECHO_MODEL}")
@unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
@unittest.skipUnless(shutil.which("espeak-ng"), "no espeak-ng")
class WorkbenchTest(AppTestCase):
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-main-window-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        engine = os.path.join(cls.scratch, "engine")
        model = os.path.join(engine, "models", "ggml-tiny.bin")
        os.makedirs(os.path.dirname(model))
        subprocess.run([sys.executable, ECHO_MODEL, model, "--dims", "tiny", "--text", SPOKEN], check=True,
                       capture_output=True)
        speech = os.path.join(cls.scratch, "speech.wav")
        speech_file(speech, "Sevanto writes down what you say.", seconds=120)
        cls.microphone = Microphone("sevanto_main", speech)
        cls.addClassCleanup(cls.microphone.close)
        for name in ("SEVANTO_WHISPER_CLI", "SEVANTO_WHISPER_CLI_VULKAN"):
            os.environ.pop(name, None)
        cls.app_env = {"SEVANTO_QUORVEL_HOME": engine, "SEVANTO_WHISPER_MODEL": model,
                       "PATH": search_path_without_engine()}
        super().setUpClass()
        cls.app.wait_until(lambda: text_of(cls.app, "#engine-status") == "Engine ready", timeout=30,
                           what="the engine status")

    def test_shows_the_engine_status_the_native_side_reports(self):
        outcome, status = self.app.invoke("main", "quorvel_status")
        self.assertEqual(outcome, "ok", status)
        self.assertTrue(status["ready"], status)
        setup = self.app.eval("main", """
            return [...document.querySelectorAll('.local-setup-strip > div')].map((item) =>
              [item.querySelector('dt').textContent, item.querySelector('dd').textContent]);""")
        self.assertEqual(setup[1], ["Model", status["modelName"] or "—"])
        self.assertEqual(setup[3], ["Runs on", "this device CPU optimized"])
        chips = self.app.eval("main", "return [...document.querySelectorAll('.workbench-footer .chip')].map((c) => c.textContent)")
        self.assertEqual(chips[0], "Engine ready")
        self.assertIn("⚡ CPU optimized", chips)

    def test_the_microphone_button_dictates_into_the_text_the_clipboard_and_history(self):
        self.app.wait_until(lambda: phase(self.app) in ("idle", "complete"), what="no dictation under way")
        before = len(self.app.invoke("main", "list_sessions")[1])
        click(self.app, ".capture-button")
        self.app.wait_until(lambda: phase(self.app) == "recording", what="the recording")
        time.sleep(1.5)
        click(self.app, ".capture-button")
        self.app.wait_until(lambda: phase(self.app) in ("complete", "error"), timeout=60, what="the transcript")
        self.assertEqual(phase(self.app), "complete", text_of(self.app, ".status-banner"))

        text = self.app.eval("main", "return document.querySelector('.live-text').value")
        self.assertRegex(text, r"^Hello from the echo model\.?$")
        # Main had the focus: the text is copied, never typed into our own text area a second time.
        time.sleep(0.5)
        self.assertEqual(self.app.eval("main", "return document.querySelector('.live-text').value"), text)
        self.assertEqual(xclip_out().decode(), text)

        self.app.wait_until(lambda: len(self.app.invoke("main", "list_sessions")[1]) == before + 1, what="the history row")
        click(self.app, ".nav-button[aria-label='History']")
        rows = self.app.wait_until(lambda: self.app.eval(
            "main", "return [...document.querySelectorAll('.session-item .session-item__text')].map((row) => row.textContent)"),
            what="the history view")
        self.assertEqual(len(rows), before + 1)
        self.assertEqual(rows[0], text)
        click(self.app, ".nav-button[aria-label='Dictation']")

    def test_the_status_bar_line_follows_a_mode_switch(self):
        tray = TrayItem()
        self.app.wait_until(lambda: tray.labels()[0] == "Local · audio stays on this device", what="the local line")
        click(self.app, ".engine-mode-option:nth-child(2)")
        self.app.wait_until(lambda: self.app.eval("main", "return document.querySelector('.consent-dialog') !== null"),
                            what="the consent dialog")
        click(self.app, ".consent-dialog .text-button.primary")
        self.app.wait_until(lambda: tray.labels()[0] == "Nimbrel · recordings are uploaded", what="the Nimbrel line")
        click(self.app, ".engine-mode-option:nth-child(1)")
        self.app.wait_until(lambda: tray.labels()[0] == "Local · audio stays on this device", what="the local line again")


class TakenHotkeyTest(unittest.TestCase):
    def test_a_hotkey_another_client_holds_shows_the_banner_until_it_is_let_go(self):
        holder = KeyHolder("space", control=True, shift=True)
        self.addCleanup(holder.close)
        self.assertTrue(holder.held)
        with App(onboarded=True) as app:
            app.wait_until(lambda: text_of(app, ".hotkey-failure-banner > span") is not None, what="the banner")
            self.assertEqual(text_of(app, ".hotkey-failure-banner > span").split(".")[0],
                             "Dictation hotkey Ctrl+Shift+Space could not be reserved")
            self.assertIn("Dictation hotkey unavailable", hotkey_line(app))

            holder.close()
            # The focus goes to another application and back to main, which tries again while a failure remains.
            other = PasteTarget()
            self.addCleanup(other.close)
            app.wait_until(lambda: not app.eval("main", "return document.hasFocus()"), what="main to lose the focus")
            xdotool("windowfocus", "--sync", main_window_id())
            app.wait_until(lambda: "Ctrl+Shift+Space ready" in hotkey_line(app), what=f"the hotkey; {hotkey_line(app)}")
            self.assertIsNone(text_of(app, ".hotkey-failure-banner > span"))
            self.assertTrue(app.eval("main", CORE + f"return await core.globalShortcuts.isRegistered({HOTKEY!r})"))


class FreshLaunchAtLoginTest(unittest.TestCase):
    def test_a_fresh_profile_launched_at_login_shows_main_and_grabs_nothing(self):
        with App(args=["--autostart"]) as app:
            app.wait_until(lambda: app.state()["windows"]["main"]["visible"], what="main to be shown")
            app.wait_until(lambda: app.eval("main", "return document.querySelector('.onboarding') !== null"),
                           what="the onboarding")
            app.wait_until(lambda: app.eval("main", "return document.hasFocus()"), what="main to have the focus")
            time.sleep(0.5)
            with KeyHolder("space", control=True, shift=True) as holder:
                self.assertTrue(holder.held, "Sevanto holds the dictation hotkey before the onboarding ended")
            with KeyHolder("v", control=True, shift=True) as holder:
                self.assertTrue(holder.held, "Sevanto holds the paste-last hotkey before the onboarding ended")


class SavedDisplayLanguageTest(unittest.TestCase):
    def test_a_profile_with_german_saved_starts_in_german_and_the_companion_follows(self):
        scratch = tempfile.mkdtemp(prefix="sevanto-german-")
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        home = os.path.join(scratch, "home")
        with App(home=home, onboarded=True) as seeding:
            seeding.eval("main", f"""
                const key = {json.dumps(SETTINGS_KEY)};
                localStorage.setItem(key, JSON.stringify({{ ...JSON.parse(localStorage.getItem(key)), displayLocale: 'de' }}));
                return true;""")
            seeding.wait_stored_settings_flushed()
        with App(home=home) as app:
            app.wait_until(lambda: app.eval("main", "return document.querySelector('nav button')?.getAttribute('aria-label')")
                           == "Diktat", what="the German window")
            app.wait_until(lambda: companion_label(app) == "Schwebender Aufnahmestatus von Sevanto",
                           what=f"the German companion (now {companion_label(app)!r})")


def companion_label(app):
    return app.eval("companion", "return document.querySelector('.companion-shell')?.getAttribute('aria-label') ?? null")


if __name__ == "__main__":
    unittest.main()
