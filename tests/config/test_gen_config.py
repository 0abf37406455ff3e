"""tools/gen_config.py against a small fixture: what it writes, and what it refuses."""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "..", "tools", "gen_config.py")


def generate(config, overrides=None):
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "config.json")
        header = os.path.join(scratch, "out.h")
        with open(source, "w", encoding="utf-8") as f:
            json.dump(config, f)
        env = {key: value for key, value in os.environ.items()
               if key not in ("SEVANTO_APP_BASE_URL", "SEVANTO_API_BASE_URL")}
        env.update(overrides or {})
        run = subprocess.run([sys.executable, GENERATOR, source, header], capture_output=True, text=True, env=env)
        if run.returncode != 0:
            return None, run.stderr.strip()
        with open(header, encoding="utf-8") as f:
            return f.read(), None


class GenConfigTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(HERE, "fixture.json"), encoding="utf-8") as f:
            cls.fixture = json.load(f)
        cls.header, error = generate(cls.fixture)
        assert error is None, error

    def test_texts_are_escaped_cpp_strings(self):
        self.assertIn('.product_name = "Fixture \\"Q\\""', self.header)
        self.assertIn('.description = "Ünïcode ✓"', self.header)

    def test_window_settings_are_carried_field_by_field(self):
        self.assertIn('WindowConfig{.label = "only", .title = "Only", .page = "page.html", .width = 10, '
                      '.height = 20, .min_width = 5, .min_height = 6, .visible_at_creation = true, '
                      '.focus_on_create = true, .focusable = false, .resizable = false, .decorations = false, '
                      '.transparent = true, .shadow = false, .always_on_top = true, '
                      '.visible_on_all_workspaces = true, .skip_taskbar = true, .background_throttling = true},',
                      self.header)

    def test_policy_placeholders_become_the_services_origins(self):
        self.assertIn('kContentSecurityPolicy = "default-src \'self\'; connect-src \'self\' '
                      'https://api.example:8443 https://app.example"', self.header)
        self.assertIn('kDevelopmentContentSecurityPolicy = "default-src \'self\'; connect-src ws://localhost:* '
                      'https://app.example"', self.header)

    def test_the_front_ends_overridden_addresses_enter_the_policy(self):
        # The front end's build takes the same variables (trimmed, blank meaning
        # unset); a policy without them would block the page's own requests.
        cases = [
            ({"SEVANTO_APP_BASE_URL": " http://127.0.0.1:47813/ "},
             "connect-src 'self' https://api.example:8443 http://127.0.0.1:47813", "ws://localhost:* http://127.0.0.1:47813"),
            ({"SEVANTO_API_BASE_URL": "https://staging.example/v2", "SEVANTO_APP_BASE_URL": "  "},
             "connect-src 'self' https://staging.example https://app.example", "ws://localhost:* https://app.example"),
        ]
        for overrides, policy, development in cases:
            with self.subTest(overrides):
                header, error = generate(self.fixture, overrides)
                self.assertIsNone(error)
                self.assertIn(policy + '"', header)
                self.assertIn(development + '"', header)
                # The native core's own addresses stay as configured.
                self.assertIn('kAppServiceBaseUrl = "https://app.example/";', header)
        header, error = generate(self.fixture, {"SEVANTO_API_BASE_URL": "ftp://files.example"})
        self.assertIsNone(header)
        self.assertIn("SEVANTO_API_BASE_URL='ftp://files.example' must be an http or https address", error)

    def test_lists_and_settings(self):
        for line in ('kAccessWindows[] = {"only"};', 'kAccessGrants[] = {"plugin:window|show"};',
                     'kUpdaterEndpoints[] = {"https://u.example/latest.json"};',
                     'kSupportEmail = "help@example.org";', 'kModelHostBaseUrl = "https://models.example/x";'):
            self.assertIn(line, self.header)

    def test_refuses_what_would_build_a_broken_policy(self):
        cases = [
            (("native", "nimbrelApiBaseUrl"), "http://api.example", "must be an https address"),
            (("native", "downloadServerBaseUrl"), "https://", "must be an https address"),
            (("security", "csp"), [["connect-src", ["@nowhere"]]], "unknown placeholder @nowhere"),
        ]
        for (section, key), value, message in cases:
            config = copy.deepcopy(self.fixture)
            config[section][key] = value
            header, error = generate(config)
            self.assertIsNone(header, key)
            self.assertIn(message, error)


if __name__ == "__main__":
    unittest.main()
