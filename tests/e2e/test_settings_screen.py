"""The settings screen's shell-only panels in the real application under
Xvfb: the dictation view's prompt and the start-at-login switch write and
remove the desktop's autostart entry, and an entry deleted behind the
switch's back reads off once the main window gets the focus again; the
microphone test hears a speaking virtual microphone, refuses a silent one
(whose name holds markup, shown as written), and names both devices when
the saved microphone is missing. Needs the PulseAudio server of
scripts/lib/with-test-services. Screenshots of the panels go to
SEVANTO_SCREENSHOT_DIR when it is set."""
import json
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import SETTINGS_KEY, AppTestCase
from road_audio import Microphone, has_pulseaudio, speech_file
from test_clipboard import PasteTarget
from test_lifecycle import xdotool
from test_main_window import click, main_window_id

ENTRY_NAME = "com.sevanto.desktop.desktop"
SPEAKING = "Sevanto Settings Speaker"
# A device name is the system's text: markup in it shows as written and never runs.
SILENT = "Silence <img src=x onerror=window.__pwned=1>"
PASSED = "Sound detected."
FAILED = "No sound detected. Check the microphone, and that Sevanto is allowed to use it."


def screenshot(name):
    folder = os.environ.get("SEVANTO_SCREENSHOT_DIR")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-silent", "-window", "root", os.path.join(folder, f"settings-{name}.png")], check=True)


def open_section(app, label):
    """The settings view at the section with this label, opened by clicks in the page."""
    app.wait_until(lambda: app.eval("main", f"""
        document.querySelector('.nav-button[aria-label="Settings"]')?.click();
        const entry = [...document.querySelectorAll('.settings-nav__entry')].find((e) => e.textContent === {label!r});
        entry?.click();
        return entry?.getAttribute('aria-current') === 'page';"""), what=f"the {label} section")


def reload_with(app, change):
    """Stores `change` in the page's settings record and waits for the page loaded again."""
    app.eval("main", f"""
        const key = {json.dumps(SETTINGS_KEY)};
        const record = JSON.parse(localStorage.getItem(key));
        localStorage.setItem(key, JSON.stringify({{ ...record, ...{json.dumps(change)} }}));
        window.__beforeReload = true;
        setTimeout(() => location.reload(), 0);
        return true;""")
    app.wait_until(lambda: app.eval("main", "return window.__beforeReload === undefined"
                                            " && window.__SEVANTO_TEST_HOOKS__ !== undefined"
                                            " && document.querySelector('.app-shell') !== null"),
                   what="the page loaded again")


class LaunchAtLoginSwitchTest(AppTestCase):
    app_onboarded = True

    def entry(self):
        return os.path.join(self.app.home, ".config", "autostart", ENTRY_NAME)

    def switch(self):
        """The switch's shown state, whether it can be turned, and whether it is on."""
        return self.app.eval("main", """
            const row = document.querySelector('.toggle-row[data-state]');
            const box = row?.querySelector('input');
            return row ? [row.dataset.state, !box.disabled, box.checked] : null;""")

    def wait_switch(self, state, on):
        return self.app.wait_until(lambda: self.switch() == [state, True, on], what=f"the switch {state}; {self.switch()}")

    def test_the_prompt_on_the_dictation_view_turns_it_on(self):
        reload_with(self.app, {"launchAtLoginAskLater": True})
        prompt = ".launch-at-login-prompt"
        self.app.wait_until(lambda: self.app.eval("main", f"return document.querySelector({prompt!r})?.textContent ?? null"),
                            what="the prompt")
        click(self.app, f"{prompt} .text-button.primary")
        self.app.wait_until(lambda: os.path.exists(self.entry()), what="the autostart entry")
        self.app.wait_until(lambda: self.app.eval("main", f"return document.querySelector({prompt!r}) === null"),
                            what="the prompt to go")
        stored = self.app.stored_settings()
        self.assertEqual([stored["launchAtLoginAskLater"], stored["launchAtLoginPending"]], [False, False])
        self.app.invoke("main", "set_launch_at_login", {"enabled": False})
        self.assertFalse(os.path.exists(self.entry()))

    def test_the_switch_writes_and_removes_the_entry_and_reads_a_deleted_one_after_a_focus(self):
        open_section(self.app, "General")
        self.wait_switch("disabled", False)
        description = self.app.eval("main", "return document.querySelector('.settings-block__description').textContent")
        self.assertIn("when you sign in to your desktop", description)

        click(self.app, ".toggle-row[data-state] input")
        self.wait_switch("enabled", True)
        screenshot("general-shell")
        self.assertTrue(os.path.exists(self.entry()))
        self.assertIs(self.app.stored_settings()["launchAtLoginPending"], False)

        click(self.app, ".toggle-row[data-state] input")
        self.wait_switch("disabled", False)
        self.assertFalse(os.path.exists(self.entry()))

        click(self.app, ".toggle-row[data-state] input")
        self.wait_switch("enabled", True)
        os.remove(self.entry())
        self.assertEqual(self.switch(), ["enabled", True, True], "nothing reads the entry again before a focus")
        # The focus goes to another application and back to main.
        other = PasteTarget()
        self.addCleanup(other.close)
        self.app.wait_until(lambda: not self.app.eval("main", "return document.hasFocus()"), what="main to lose the focus")
        xdotool("windowfocus", "--sync", main_window_id())
        self.wait_switch("disabled", False)


@unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
@unittest.skipUnless(shutil.which("espeak-ng"), "no espeak-ng")
class MicrophoneTestTest(AppTestCase):
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-settings-mic-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        speech = os.path.join(cls.scratch, "speech.wav")
        speech_file(speech, "Testing, one, two, three.", seconds=60)
        cls.speaking = Microphone("sevanto_settings_speech", speech, description=SPEAKING)
        cls.addClassCleanup(cls.speaking.close)
        cls.silent = Microphone("sevanto_settings_zero", "/dev/zero", raw=True, description=SILENT, default=False)
        cls.addClassCleanup(cls.silent.close)
        super().setUpClass()

    def choose_and_test(self, saved_name):
        """Saves the microphone, loads the page again, runs the test: the options and the result."""
        reload_with(self.app, {"microphoneName": saved_name})
        open_section(self.app, "Engine")
        options = self.app.wait_until(lambda: self.app.eval("main", """
            const list = document.querySelector('select[aria-label="Microphone"]');
            const labels = list ? [...list.options].map((o) => o.textContent) : [];
            return labels.some((l) => l.startsWith('System default (')) && [list.value, labels];"""), what="the devices")
        click(self.app, ".microphone-status + .settings-row .text-button.primary")
        self.app.wait_until(lambda: self.status()[0] == "testing", what="the test to start")
        self.app.wait_until(lambda: self.status()[0] in ("ok", "failed"), timeout=15, what="the test's result")
        return options, self.status()

    def status(self):
        return self.app.eval("main", """
            const line = document.querySelector('.microphone-status');
            return [line.dataset.result, line.textContent];""")

    def test_a_speaking_microphone_is_heard(self):
        (value, labels), status = self.choose_and_test(SPEAKING)
        self.assertEqual(value, SPEAKING)
        self.assertEqual(labels[0], f"System default ({SPEAKING})")
        self.assertIn(SILENT, labels)
        self.assertEqual(status, ["ok", PASSED])

    def test_a_silent_microphone_is_not(self):
        (value, labels), status = self.choose_and_test(SILENT)
        self.assertEqual([value, labels.count(SILENT)], [SILENT, 1])
        self.assertEqual(status, ["failed", FAILED])
        self.assertEqual(self.app.eval("main", "return [window.__pwned ?? null, document.querySelectorAll('img[src=\"x\"]').length]"),
                         [None, 0])

    def test_a_missing_saved_microphone_names_both(self):
        (value, labels), status = self.choose_and_test("Gone Mic")
        self.assertEqual([value, labels[-1]], ["Gone Mic", "Gone Mic (not connected)"])
        self.assertEqual(status, ["ok", f"Gone Mic is not connected, so Sevanto used {SPEAKING}. {PASSED}"])
        screenshot("engine-shell")
