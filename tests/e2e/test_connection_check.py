"""The connection check and the Nimbrel request in the real app, through the
page's own wrappers (which check every answer against the front end's
schemas). Loopback servers stand in for the three services; test builds read
their addresses and a short time limit from SEVANTO_TEST_* variables (the
Nimbrel address also replaces the one a page passes with a request)."""
import http.server
import json
import socket
import threading
import time
import unittest

from harness import AppTestCase

CORE = "const core = window.__SEVANTO_TEST_HOOKS__.core;"
TIME_LIMIT_MS = 800
HEALTHY = b'{"status":"ok"}'
MANIFEST = b'{"version":"0.4.0","notes":"","platforms":{"linux-x86_64":{"url":"https://example.invalid/a.tar.gz"}}}'


class Endpoint:
    """A service on a fixed loopback port whose behaviour can be switched:
    "up" (status and body), "down" (nothing listens), "slow" (never answers
    within the limit) or "garbage" (bytes that are not HTTP). Keeps the path
    of every request, and the requests themselves (path, headers by lower-case
    name, body)."""

    def __init__(self, body=HEALTHY):
        self.status, self.body, self.mode = 200, body, "up"
        self.paths = []
        self.requests = []
        self._listener = None
        self._listen(0)
        self.port = self._listener.getsockname()[1]

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}{path}"

    def set(self, mode, status=200, body=None):
        if mode == "down" and self._listener is not None:
            # shutdown() wakes the thread blocked in accept(); close() alone
            # would leave the socket listening until then.
            self._listener.shutdown(socket.SHUT_RDWR)
            self._listener.close()
            self._listener = None
        elif mode != "down" and self._listener is None:
            self._listen(self.port)
        self.mode, self.status = mode, status
        if body is not None:
            self.body = body

    def close(self):
        self.set("down")

    def _listen(self, port):
        listener = socket.socket()
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", port))
        listener.listen(16)
        self._listener = listener
        threading.Thread(target=self._accept, args=(listener,), daemon=True).start()

    def _accept(self, listener):
        while True:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _serve(self, connection):
        with connection:
            request = b""
            while b"\r\n\r\n" not in request:
                chunk = connection.recv(4096)
                if not chunk:
                    return
                request += chunk
            head, _, body = request.partition(b"\r\n\r\n")
            lines = head.decode("latin-1").split("\r\n")
            headers = {name.strip().lower(): value.strip()
                       for name, _, value in (line.partition(":") for line in lines[1:])}
            while len(body) < int(headers.get("content-length", "0")):
                chunk = connection.recv(65536)
                if not chunk:
                    return
                body += chunk
            path = lines[0].split(" ")[1]
            self.paths.append(path)
            self.requests.append({"path": path, "headers": headers, "body": body.decode()})
            if self.mode == "slow":
                time.sleep(3 * TIME_LIMIT_MS / 1000)
            elif self.mode == "garbage":
                connection.sendall(b"\x00\x01 not an HTTP reply\r\n\r\n")
            else:
                reason = http.server.BaseHTTPRequestHandler.responses.get(self.status, ("X",))[0]
                connection.sendall(f"HTTP/1.1 {self.status} {reason}\r\nContent-Type: application/json\r\n"
                                   f"Content-Length: {len(self.body)}\r\nConnection: close\r\n\r\n".encode()
                                   + self.body)


class ThreeEndpoints(AppTestCase):
    """One app whose update server, app service and Nimbrel service are
    loopback endpoints, all three up at the start of every test."""

    @classmethod
    def setUpClass(cls):
        cls.downloads = Endpoint(MANIFEST)
        cls.app_service = Endpoint()
        cls.nimbrel = Endpoint()
        for endpoint in (cls.downloads, cls.app_service, cls.nimbrel):
            cls.addClassCleanup(endpoint.close)
        cls.app_env = {
            "SEVANTO_TEST_UPDATE_MANIFEST_URL": cls.downloads.url("/latest.json"),
            "SEVANTO_TEST_APP_SERVICE_URL": cls.app_service.url(),
            "SEVANTO_TEST_NIMBREL_API_URL": cls.nimbrel.url() + "/",
            "SEVANTO_TEST_CHECK_TIME_LIMIT_MS": str(TIME_LIMIT_MS),
        }
        super().setUpClass()

    def setUp(self):
        self.downloads.set("up", body=MANIFEST)
        self.app_service.set("up", body=HEALTHY)
        self.nimbrel.set("up", body=HEALTHY)


class ConnectionCheckTest(ThreeEndpoints):
    app_test_hooks = ("main",)

    def check(self):
        return self.app.eval("main", CORE + "return await core.native.runConnectionCheck();")

    def items(self, report):
        return {item["id"]: item for item in report["items"]}

    def test_every_service_answering(self):
        before = time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime())
        report = self.check()
        self.assertEqual(report["summary"], "ok")
        self.assertEqual(report["message"], "Sevanto can reach the services it needs.")
        self.assertGreaterEqual(report["checkedAt"], before)
        self.assertEqual([item["id"] for item in report["items"]], ["updates", "appService", "nimbrel"])
        items = self.items(report)
        self.assertEqual(items["updates"], {"id": "updates", "label": "App updates", "status": "ok",
                                            "message": "Sevanto can check for new versions.",
                                            "detail": "Updates use 127.0.0.1.", "code": ""})
        self.assertEqual((items["appService"]["status"], items["appService"]["code"]), ("ok", "ok"))
        self.assertEqual(items["nimbrel"]["detail"], "Nimbrel uses 127.0.0.1.")
        self.assertTrue(all("statusCode" not in item for item in report["items"]))
        self.assertEqual(self.downloads.paths[-1], "/latest.json")
        self.assertEqual((self.app_service.paths[-1], self.nimbrel.paths[-1]), ("/health", "/health"))

    def test_each_service_down_slow_or_answering_garbage(self):
        timed_out = "No answer before the check timed out. This network may be blocking Sevanto."
        no_connection = "Sevanto could not connect from this network."
        unfinished = "Sevanto could not finish this connection check."
        looks_wrong = "Sevanto reached the update server, but the reply did not look right."
        cases = [
            # (updates, app service, nimbrel) -> (messages, app service code, summary)
            (("down",), ("slow",), ("garbage",), (no_connection, timed_out, unfinished), "timeout", "failed"),
            (("up", 200, b"<html>not a manifest</html>"), ("garbage",), ("slow",),
             (looks_wrong, unfinished, timed_out), "other", "failed"),
            (("slow",), ("down",), ("up",),
             (timed_out, no_connection, "Sevanto can reach the Nimbrel service."), "connect", "partial"),
            (("garbage",), ("up", 403, b"{}"), ("down",),
             (unfinished, "The Sevanto app service answered, but did not allow the request.", no_connection),
             "refused", "failed"),
        ]
        for updates, app_service, nimbrel, messages, code, summary in cases:
            with self.subTest(updates=updates[0], app_service=app_service[0], nimbrel=nimbrel[0]):
                self.downloads.set(*updates)
                self.app_service.set(*app_service)
                self.nimbrel.set(*nimbrel)
                report = self.check()
                items = self.items(report)
                self.assertEqual(tuple(items[key]["message"] for key in ("updates", "appService", "nimbrel")),
                                 messages)
                self.assertEqual(items["appService"]["code"], code)
                self.assertEqual(report["summary"], summary)
                if code == "refused":
                    self.assertEqual(items["appService"]["statusCode"], 403)
                    self.assertEqual(items["appService"]["detail"],
                                     "Ask IT to allow 127.0.0.1 for Sevanto. Server status: 403.")
                else:
                    self.assertNotIn("statusCode", items["appService"])

    def test_a_nimbrel_request_through_the_bridge(self):
        # The page's address gives way to the test build's (the endpoint).
        reply = '{"text":"Grüße aus dem Test","fallbackUsed":false}'.encode()
        self.nimbrel.set("up", body=reply)
        body = {"clientSessionId": "cloud_e2e", "audioBase64": "UklGRg==", "mimeType": "audio/wav",
                "durationSeconds": 1, "language": "de", "mode": "message", "appVersion": "0.3.61"}
        answer = self.app.eval("main", CORE + f"""
            return await core.native.requestNimbrelTranscription(
                'https://nimbrel.invalid/', {{'x-user-id': 'device-hash'}}, {json.dumps(body)});""")
        self.assertEqual(answer, {"status": 200, "body": {"text": "Grüße aus dem Test", "fallbackUsed": False}})
        seen = self.nimbrel.requests[-1]
        self.assertEqual(seen["path"], "/v1/nimbrel/transcribe")
        self.assertEqual(json.loads(seen["body"]), body)
        self.assertEqual(seen["headers"]["x-user-id"], "device-hash")
        self.assertEqual(seen["headers"]["user-agent"], "Sevanto-Nimbrel/0.3.61")

        self.nimbrel.set("down")
        failure = self.app.eval("main", CORE + """
            try { await core.native.requestNimbrelTranscription('https://nimbrel.invalid', {}, {}); return null; }
            catch (reason) { return [reason instanceof Error, reason.kind, reason.message]; }""")
        self.assertEqual(failure[:2], [True, "network"])
        self.assertEqual(json.loads(failure[2]), {
            "code": "nimbrel_network_error",
            "message": "Couldn't reach the Nimbrel service. Check your internet connection and try again."})

    def test_a_nimbrel_reply_nested_too_deep_is_refused_and_the_app_answers_on(self):
        # 100,000 levels in 200 KB: written out for the page it would overflow
        # the main thread's stack and end the app.
        levels = 100_000
        self.nimbrel.set("up", body=b'{"text":' + b"[" * levels + b"]" * levels + b"}")
        args = {"apiBaseUrl": "https://nimbrel.invalid/", "authorization": None, "userId": "device-hash",
                "body": {"clientSessionId": "cloud_e2e", "audioBase64": "UklGRg==", "mimeType": "audio/wav",
                         "durationSeconds": 1, "language": "en", "mode": "message", "appVersion": "0.3.61"}}
        status, text = self.app.invoke("main", "nimbrel_transcription_request", args)
        self.assertEqual(status, "error")
        self.assertTrue(text.endswith("Nimbrel returned an unexpected response while transcribing with Nimbrel."), text)
        self.assertEqual(self.nimbrel.paths[-1], "/v1/nimbrel/transcribe")

        self.nimbrel.set("up", body=b'{"text":"still here","fallbackUsed":false}')
        self.assertEqual(self.app.invoke("main", "nimbrel_transcription_request", args),
                         ("ok", {"status": 200, "body": {"text": "still here", "fallbackUsed": False}}))
        self.assertIsNone(self.app.process.poll())


if __name__ == "__main__":
    unittest.main()
