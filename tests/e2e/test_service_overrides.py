"""A build whose front-end service addresses were overridden when it was
configured reaches them: the policy it serves names the same origins as the
front end it embeds, so the install census arrives at the loopback server.

No screen starts the statistics yet, so the test starts them as window
"main" will: through the page's own core, with a fresh settings record."""
import os
import unittest
from urllib.parse import urlsplit

from fake_nimbrel import FakeNimbrel
from harness import App
from test_install import installed_copy

BINARY = os.environ.get("SEVANTO_LOOPBACK_SERVICES_BIN", "")
URL = os.environ.get("SEVANTO_LOOPBACK_SERVICES_URL", "")
START_STATISTICS = """
    let record = {anonymousUsageStatsEnabled: false, analyticsFirstOpenSent: false,
                  analyticsPermissionPromptedSent: false, analyticsPermissionResolvedSent: false,
                  installFirstOpenedAt: null, installCensusFirstOpenReported: false,
                  installCensusMicrophoneReported: false, installCensusAccessibilityReported: false,
                  onboardingCompleted: false};
    window.__SEVANTO_TEST_HOOKS__.core.createStatistics({
        load: () => record, update: (change) => { record = {...record, ...change}; }}).startMainWindow();
    return true"""


@unittest.skipUnless(BINARY and URL, "no loopback-services build (SEVANTO_LOOPBACK_SERVICES_BIN)")
class ServiceOverrideTest(unittest.TestCase):
    def test_the_census_reaches_the_overridden_app_service(self):
        service = FakeNimbrel(port=urlsplit(URL).port)
        self.addCleanup(service.close)
        service.answer(200, {"accepted": True})
        with installed_copy(BINARY):
            with App() as app:
                app.wait_loaded()
                app.wait_test_hooks(("main",))
                app.eval("main", START_STATISTICS)
                census = app.wait_until(
                    lambda: [r for r in service.requests if r["path"] == "/v1/installs/census"],
                    timeout=30, what="the install census at the loopback app service")
                self.assertRegex(census[0]["body"]["deviceIdHash"], r"^[0-9a-f]{64}$")
                self.assertIn("firstOpenedAt", census[0]["body"])
                self.assertNotIn("Refused to connect", app.stderr())


if __name__ == "__main__":
    unittest.main()
