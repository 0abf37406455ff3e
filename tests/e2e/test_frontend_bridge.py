"""The embedded front end's own bridge layer in the real application: native
commands through the typed wrappers, a native event through the event
wrapper, and events between the two windows. Uses the test hook that test
builds put on window (window.__SEVANTO_TEST_HOOKS__)."""
import os
import time
import unittest

from harness import AppTestCase
from road_audio import Microphone, has_pulseaudio

MICROPHONE = "Sevanto Bridge Mic"
SILENT = ("The microphone recording was silent. Check microphone permission, the selected input device, "
          "and whether the microphone is muted.")
CORE = "const core = window.__SEVANTO_TEST_HOOKS__.core;"


class FrontendBridgeTest(AppTestCase):
    app_test_hooks = ("main", "companion")

    def run_core(self, label, script):
        return self.app.eval(label, CORE + script)

    def test_native_commands_answer_through_the_wrappers(self):
        answers = self.run_core("main", """
            const session = {id: 'session_e2e_00000001', title: 'Message 10:00', mode: 'message', language: 'en',
                             privacyMode: 'local-only', provider: 'local-whisper', createdAt: '2025-06-01T10:00:00.000Z',
                             durationSeconds: 3, wordCount: 2, text: 'Hello there.'};
            await core.native.saveSession(session);
            const listed = await core.native.listSessions();
            await core.native.deleteSession(session.id);
            return {
              inShell: core.isDesktopShell(),
              locations: await core.native.getDataLocations(),
              permissions: await core.native.getPermissionStatus(),
              listed: listed.map((entry) => [entry.id, entry.text, entry.rawText]),
              afterDelete: (await core.native.listSessions()).length,
              deviceId: await core.native.getAnonymousDeviceId(),
            };""")
        self.assertTrue(answers["inShell"])
        self.assertEqual(list(answers["locations"]), ["dataDir", "historyDb", "modelsRoot", "workDir", "cacheDir", "webViewDir"])
        self.assertTrue(answers["locations"]["historyDb"].endswith(os.path.join("Sevanto", "local.sqlite3")))
        self.assertIn(answers["permissions"]["microphoneNative"], ("granted", "denied", "not-determined"))
        self.assertEqual(answers["permissions"]["pasteAutomation"], answers["permissions"]["accessibility"])
        self.assertEqual(answers["listed"], [["session_e2e_00000001", "Hello there.", None]])
        self.assertEqual(answers["afterDelete"], 0)
        self.assertRegex(answers["deviceId"], r"^device-[0-9a-f-]{36}$")

    def test_the_engine_answers_fit_the_front_ends_types(self):
        # The page checks each answer against its type; a mismatch would come
        # back as "The desktop app answered ... with an unexpected value".
        answers = self.run_core("main", """
            const results = {};
            for (const [name, call] of Object.entries({
              status: () => core.native.getQuorvelStatus(),
              models: () => core.native.listQuorvelModels(),
              hardware: () => core.native.getHardwareProfile(),
              gpus: () => core.native.detectGpu(),
            })) {
              try { const value = await call(); results[name] = Array.isArray(value) ? value.length : typeof value; }
              catch (error) { results[name] = String(error?.message ?? error); }
            }
            return results;""")
        self.assertEqual(answers["status"], "object", answers)
        self.assertEqual(answers["models"], 7, answers)
        self.assertEqual(answers["hardware"], "object", answers)
        self.assertIsInstance(answers["gpus"], int, answers)

    def test_a_native_failure_arrives_as_an_error_with_its_text_and_kind(self):
        failure = self.run_core("main", """
            try { await core.native.stopNativeRecording(); return 'no failure'; }
            catch (reason) { return [reason instanceof Error, reason.name, reason.message, reason.kind]; }""")
        self.assertEqual(failure, [True, "CommandError", "No active native recording was found.", "other"])

    def test_events_between_the_windows_are_checked_on_arrival(self):
        self.run_core("main", """
            window.shown = []; window.malformed = [];
            window.releaseShow = core.listen('companion-show-main', (payload) => window.shown.push(payload));
            window.releaseMoved = core.listen('companion-position-changed', (payload) => window.shown.push(payload),
                                              {onMalformed: (message) => window.malformed.push(message)});
            await new Promise((resolve) => setTimeout(resolve, 50));
            return true""")
        self.run_core("companion", """
            await core.send('main', 'companion-show-main', {});
            await core.send('main', 'companion-position-changed', {x: 640, y: 24});
            await window.__SEVANTO__.emitTo('main', 'companion-position-changed', {x: 'left'});
            return true""")
        received = self.app.wait_until(
            lambda: (r := self.app.eval("main", "return [window.shown, window.malformed]")) and len(r[1]) == 1 and r,
            what="the events in main")
        self.assertEqual(received[0], [{}, {"x": 640, "y": 24}])
        self.assertTrue(received[1][0].startswith(
            "The event companion-position-changed arrived with an unexpected payload (x: "), received[1])
        self.app.eval("main", "window.releaseShow(); window.releaseMoved(); return true")

    @unittest.skipUnless(has_pulseaudio(), "no PulseAudio server")
    def test_a_native_event_reaches_the_companion_until_released(self):
        microphone = Microphone("sevanto_bridge", "/dev/zero", raw=True, description=MICROPHONE, default=False)
        try:
            self.run_core("companion", """
                window.bands = [];
                window.releaseLevels = core.listen('companion-audio-levels', (payload) => window.bands.push(payload.bands));
                await new Promise((resolve) => setTimeout(resolve, 50));
                return true""")
            started = self.run_core("main", f"return await core.native.startNativeRecording({MICROPHONE!r})")
            self.assertEqual((started["deviceName"], started["requestedDeviceMissing"]), (MICROPHONE, False))
            count = lambda: self.app.eval("companion", "return window.bands.length")
            self.app.wait_until(lambda: count() >= 3, timeout=15, what="level events through the wrapper")
            self.assertEqual(self.app.eval("companion", "return window.bands.at(-1).length"), 7)

            self.app.eval("companion", "window.releaseLevels(); return true")
            released_at = count()
            time.sleep(0.5)  # the recorder keeps sending levels every 80 ms or more
            self.assertEqual(count(), released_at, "a released listener still received levels")

            stopped = self.run_core("main", """
                try { return await core.native.stopNativeRecording(); }
                catch (reason) { return ['failed', reason.message, reason.kind]; }""")
            self.assertEqual(stopped, ["failed", SILENT, "other"])
        finally:
            microphone.close()


if __name__ == "__main__":
    unittest.main()
