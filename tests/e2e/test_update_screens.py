"""The update places and the connection check of window "main" in the real
app, driven through the page as a user drives it: the top bar's button, the
banner, "Install and restart" with the restart in place, a refused archive,
and the connection check's report against loopback endpoints."""
import json
import os
import unittest

import harness
from harness import AppError
from test_connection_check import HEALTHY, MANIFEST, ThreeEndpoints
from test_updater import ARCHIVE, NEW, OLD, ReleaseFixture

# Clicks the enabled button whose text or accessible name is `name`, inside `scope`.
CLICK = """
const button = [...document.querySelectorAll(`${scope} button`)]
  .find((b) => (b.textContent.trim() === name || b.getAttribute('aria-label') === name) && !b.disabled);
if (!button) return false;
button.click();
return true;"""


def click(app, name, scope=""):
    script = f"const name = {json.dumps(name)}; const scope = {json.dumps(scope)};" + CLICK
    app.wait_until(lambda: app.eval("main", script), what=f'the button "{name}"')


def text_of(app, selector):
    return app.eval("main", f"return document.querySelector({json.dumps(selector)})?.textContent ?? null;")


def open_settings_section(app, section):
    click(app, "Settings", ".sidebar")
    click(app, section, ".settings-nav")


class UpdateScreensTest(ReleaseFixture):
    def wait_banner(self, app, expected):
        return app.wait_until(lambda: text_of(app, ".update-banner") == expected, timeout=30, what=f"the banner {expected!r}")

    def test_the_banner_installs_and_the_same_process_starts_again_as_the_new_version(self):
        self.server.offer(self.new_archive, self.sign(self.new_archive))
        with self.start(onboarded=True) as app:
            pid = app.state()["pid"]
            click(app, "Check updates", ".topbar")
            self.wait_banner(app, f"Sevanto {NEW} is ready. Faster pasteNot this versionInstall and restart")
            self.assertEqual(text_of(app, ".update-status-button"), f"Update {NEW}")
            click(app, "Install and restart", ".update-banner")

            def answers_new_version():
                if app._sock is not None:
                    app._sock.close()
                    app._sock = app._file = None
                try:
                    return app.request({"op": "state"}, timeout=2) and app.invoke("main", "plugin:app|version") == ("ok", NEW)
                except (AppError, OSError):
                    return False
            app.wait_until(answers_new_version, timeout=60, interval=0.2, what="the new version to answer")
            self.assertEqual(app.state()["pid"], pid, "restarted in place")
            app.wait_until(lambda: app._shows_main_shell_or_onboarding() == "shell", timeout=30, what="the main shell")
            # The new page starts idle: no banner, the plain check button.
            self.assertEqual(text_of(app, ".update-status-button"), "Check updates")
            self.assertIsNone(text_of(app, ".update-banner"))
            open_settings_section(app, "Updates & Support")
            app.wait_until(lambda: text_of(app, ".updates-block .fact-row strong") == f"v{NEW}", what="the new version shown")

    def test_a_tampered_archive_is_refused_in_the_banner_and_the_app_runs_on(self):
        tampered = bytearray(self.new_archive)
        tampered[len(tampered) // 2] ^= 0x01
        self.server.offer(bytes(tampered), self.sign(self.new_archive))
        with self.start(onboarded=True) as app:
            click(app, "Check updates", ".topbar")
            self.wait_banner(app, f"Sevanto {NEW} is ready. Faster pasteNot this versionInstall and restart")
            click(app, "Install and restart", ".update-banner")
            alert = f"Install failed: the signature of {ARCHIVE} does not match it."
            app.wait_until(lambda: text_of(app, '.update-banner[role="alert"]') == alert, timeout=30, what="the alert")
            self.assertEqual(text_of(app, ".update-status-button"), "Retry update")
            self.assertIsNone(app.process.poll())
            self.assertEqual(app.invoke("main", "plugin:app|version"), ("ok", OLD))

    def test_a_copy_the_updater_cannot_replace_shows_why_instead_of_the_install(self):
        self.server.offer(self.new_archive, self.sign(self.new_archive))
        build_copy = self.saved_bin or harness.executable()
        os.environ["SEVANTO_BIN"] = build_copy
        reason = (f"Sevanto at {os.path.realpath(build_copy)} was not installed by its own updater; update it"
                  " the way it was installed.")
        with self.start(onboarded=True) as app:
            click(app, "Check updates", ".topbar")
            self.wait_banner(app, f"Sevanto {NEW} is ready. Faster pasteNot this version{reason}")
            open_settings_section(app, "Updates & Support")
            self.assertEqual(text_of(app, ".updates-block__status"), reason)
            self.assertEqual(app.eval("main", "return [...document.querySelectorAll('.updates-block button')]"
                                              ".map((b) => b.textContent);"), ["Check for updates"])


class ConnectionCheckScreenTest(ThreeEndpoints):
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        open_settings_section(cls.app, "Updates & Support")

    def report(self):
        """Runs the check from its button (disabled from the click until the answer); answers the summary's class
        and, per item, its class, title row, message and detail."""
        click(self.app, "Run check", ".connection-check")
        return self.app.wait_until(lambda: self.app.eval("main", """
            const report = document.querySelector('.connection-report');
            if (report === null || document.querySelector('.connection-check button').disabled) return null;
            return { summary: report.className,
                     items: [...report.querySelectorAll('.connection-item')].map((item) => [item.className,
                       item.querySelector('.connection-item__title').textContent, item.querySelector('p').textContent,
                       item.querySelector('small').textContent]) };"""), timeout=20, what="the report")

    def test_the_report_as_the_user_reads_it(self):
        timed_out = "No answer before the check timed out. This network may be blocking Sevanto."
        cases = [
            # (updates, app service, nimbrel) -> summary, then per item: status, message, and for the app service its detail's end
            ((("up",), ("up",), ("up",)), "is-ok",
             [("is-ok", "Sevanto can check for new versions."), ("is-ok", "Sevanto can reach the Sevanto app service."),
              ("is-ok", "Sevanto can reach the Nimbrel service.")], "."),
            ((("up",), ("up", 403, b"{}"), ("up",)), "is-partial",
             [("is-ok", "Sevanto can check for new versions."),
              ("is-failed", "The Sevanto app service answered, but did not allow the request."),
              ("is-ok", "Sevanto can reach the Nimbrel service.")], "for Sevanto. Server status: 403."),
            ((("up",), ("up",), ("down",)), "is-partial",
             [("is-ok", "Sevanto can check for new versions."), ("is-ok", "Sevanto can reach the Sevanto app service."),
              ("is-failed", "Sevanto could not connect from this network.")], "."),
            ((("slow",), ("up",), ("up",)), "is-partial",
             [("is-failed", timed_out), ("is-ok", "Sevanto can reach the Sevanto app service."),
              ("is-ok", "Sevanto can reach the Nimbrel service.")], "."),
        ]
        for (updates, app_service, nimbrel), summary, items, app_service_detail_end in cases:
            with self.subTest(updates=updates[0], app_service=app_service, nimbrel=nimbrel[0]):
                self.downloads.set(*updates, body=MANIFEST)
                self.app_service.set(*app_service, **({} if len(app_service) > 2 else {"body": HEALTHY}))
                self.nimbrel.set(*nimbrel, body=HEALTHY)
                report = self.report()
                self.assertEqual(report["summary"], f"connection-report {summary}")
                self.assertEqual([(kind.removeprefix("connection-item "), message) for kind, _, message, _ in report["items"]], items)
                titles = [title for _, title, _, _ in report["items"]]
                self.assertEqual([title.endswith("Works") for title in titles], [kind == "is-ok" for kind, _ in items])
                self.assertTrue(titles[1].startswith("Sevanto app service (usage statistics and install census)"), titles[1])
                self.assertTrue(report["items"][1][3].endswith(app_service_detail_end), report["items"][1][3])
                self.assertNotIn("Server status: .", report["items"][1][3])


if __name__ == "__main__":
    unittest.main()
