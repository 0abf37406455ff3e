"""The onboarding's model download interrupted, in the real application under
Xvfb: a cancel and a restart both resume from the partial file with a Range
request, and a web process killed mid-download starts the wizard again at
"choose", where "pick" follows the download still running to "Ready"."""
import os
import signal
import tempfile
import unittest

import test_engine_panel
from harness import App
from test_main_window import click as click_on_screen, text_of
from test_onboarding import Rig, SPOKEN, Wizard, needs_echo_model
from test_robustness import descendants


@needs_echo_model
class InterruptedDownloadTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rig = Rig(cls, SPOKEN)

    def setUp(self):
        self.rig.server.requests.clear()
        self.gap_s = test_engine_panel.CHUNK_GAP_S

    def test_cancel_then_resume_asks_for_the_rest(self):
        with App(extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            wizard.press("Download & set up")
            wizard.wait_received(1 << 20)
            wizard.screenshot("downloading")
            click_on_screen(app, ".download-progress button")
            app.wait_until(lambda: text_of(app, ".onboarding-step [role='status']") == "Download paused — you can resume anytime.",
                           what="the paused line")
            self.assertEqual(self.rig.ranged_requests(), [])
            wizard.press("Resume download")
            wizard.wait_ready()
            self.assertTrue(self.rig.ranged_requests() and self.rig.ranged_requests()[0].startswith("bytes="),
                            self.rig.server.requests)

    def test_a_restart_mid_download_resumes_from_the_partial_file(self):
        home = os.path.join(tempfile.mkdtemp(prefix="sevanto-onboarding-home-"), "home")
        with App(home=home, extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            wizard.press("Download & set up")
            wizard.wait_received(1 << 20)
        with App(home=home, extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            wizard.press("Download & set up")
            wizard.wait_ready()
        self.assertTrue(self.rig.ranged_requests(), self.rig.server.requests)

    def test_a_killed_web_process_starts_again_at_choose_and_pick_follows_the_running_download(self):
        with App(extra_env=self.rig.env) as app:
            wizard = Wizard(self, app)
            wizard.to_pick()
            # Slow enough that the download outlasts the page's return.
            test_engine_panel.CHUNK_GAP_S = 0.3
            self.addCleanup(setattr, test_engine_panel, "CHUNK_GAP_S", self.gap_s)
            wizard.press("Download & set up")
            wizard.wait_received(1 << 20)
            before = app.state()["windows"]["main"]["loadFinishedEpochMs"]
            for pid in [pid for pid, command in descendants(app.process.pid) if "WebKitWebProcess" in command]:
                os.kill(pid, signal.SIGKILL)
            app.wait_until(lambda: (app.state()["windows"]["main"].get("loadFinishedEpochMs") or 0) > before,
                           timeout=15, what="the main page to load again")
            wizard.to_pick()
            app.wait_until(lambda: wizard.progress() is not None, what="the running download followed")
            test_engine_panel.CHUNK_GAP_S = self.gap_s
            wizard.wait_ready()
            self.assertEqual(self.rig.ranged_requests(), [])
            self.assertEqual(len(self.rig.server.requests), 1, self.rig.server.requests)



if __name__ == "__main__":
    unittest.main()
