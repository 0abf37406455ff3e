"""The real executable serves the embedded front end to its two windows."""
import http.server
import threading
import time
import unittest

from harness import AppTestCase, load_config, screen_pixel

CONFIG = load_config()
EXPECTED_POLICY = (
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: asset: http://asset.localhost; font-src 'self' data:; "
    "connect-src 'self' ipc: http://ipc.localhost https://api.sevanto.app https://app.sevanto.app"
)


class CountingServer:
    """A loopback HTTP server that counts the requests it receives."""

    def __init__(self):
        self.hits = 0
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                outer.hits += 1
                self.send_response(200)
                self.send_header("Access-Control-Allow-Origin", "*")
                self.end_headers()
                self.wfile.write(b"ok")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class EmbeddedPageTest(AppTestCase):
    pass

    # That the start itself leaves the companion hidden (the main page shows it) is test_lifecycle's.
    def test_both_windows_load_the_page_and_main_is_shown(self):
        for label in ("main", "companion"):
            self.assertEqual(self.windows[label]["uri"], "sevanto://localhost/index.html")
        self.assertTrue(self.windows["main"]["visible"])
        # main asks for 1240 x 820; the test screen is 1280 x 800, so it opens fitted to the screen's height.
        self.assertEqual((self.windows["main"]["width"], self.windows["main"]["height"]), (1240, 800))
        self.assertEqual((self.windows["companion"]["width"], self.windows["companion"]["height"]), (300, 104))

    def test_page_shows_the_version_read_from_the_native_side(self):
        version = self.app.wait_until(lambda: self.app.eval(
            "main", "const skip = ['Skip setup', 'Not now', \"Don't share\"];"
                    "[...document.querySelectorAll('.onboarding button')].find((b) => skip.includes(b.textContent))?.click();"
                    "document.querySelector('.nav-button[aria-label=\"Settings\"]')?.click();"
                    "const v = document.getElementById('app-version');"
                    "return v && v.dataset.state === 'ready' && [document.title, document.documentElement.lang,"
                    " document.body.dataset.window, v.textContent]"), what="the version")
        self.assertEqual(version, ["Sevanto", "en", "main", f"Version {CONFIG['identity']['version']}"])
        label = self.app.eval("companion", "return [document.body.dataset.window, window.__SEVANTO__.windowLabel]")
        self.assertEqual(label, ["companion", "companion"])

    def test_window_paints_the_page(self):
        main = self.windows["main"]
        background = self.app.eval("main", "return getComputedStyle(document.body).backgroundColor")
        expected = background[background.index("(") + 1:background.index(")")].replace(" ", "")
        # A point near the top right corner of the window, away from the content and the sidebar.
        x, y = main["x"] + main["width"] - 10, main["y"] + 10
        self.app.wait_until(lambda: screen_pixel(x, y) == expected, timeout=10, what=f"pixel {expected}")

    def test_responses_carry_the_security_policy(self):
        headers = self.app.eval("main", """
            const page = await fetch('/index.html');
            const missing = await fetch('/assets/missing.js');
            return [page.status, page.headers.get('content-security-policy'), page.headers.get('content-type'),
                    missing.status, missing.headers.get('content-security-policy')]""")
        self.assertEqual(headers, [200, EXPECTED_POLICY, "text/html", 404, EXPECTED_POLICY])

    def test_policy_is_enforced(self):
        server = CountingServer()
        try:
            outcome = self.app.eval("main", f"""
                let evalResult, fetchResult;
                try {{ evalResult = String(eval('1 + 1')); }} catch (e) {{ evalResult = e.name; }}
                try {{ await fetch({server.url!r}); fetchResult = 'fetched'; }} catch (e) {{ fetchResult = e.name; }}
                return [evalResult, fetchResult]""")
            self.assertEqual(outcome, ["EvalError", "TypeError"])
            self.assertEqual(server.hits, 0, "a fetch outside connect-src reached the server")
        finally:
            server.close()

    def test_navigation_away_and_new_windows_are_denied(self):
        opened = self.app.eval("main", "return window.open('sevanto://localhost/index.html') === null")
        self.assertTrue(opened)
        self.app.eval("main", "setTimeout(() => { location.href = 'https://example.invalid/'; }, 0); return true")
        time.sleep(0.5)
        self.assertEqual(self.app.state()["windows"]["main"]["uri"], "sevanto://localhost/index.html")
        self.assertEqual(self.app.eval("main", "return typeof window.__SEVANTO__.invoke"), "function")

    def test_shell_commands_follow_the_access_rules(self):
        self.assertEqual(self.app.invoke("companion", "plugin:app|version"), ("ok", "0.3.61"))
        self.assertEqual(self.app.invoke("main", "plugin:window|close"), ("error", "plugin:window|close not allowed"))
        self.assertEqual(self.app.invoke("main", "plugin:process|restart"),
                         ("error", "plugin:process|restart not allowed"))


if __name__ == "__main__":
    unittest.main()
