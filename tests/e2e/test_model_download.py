"""A model download in the real app, started through the page's bridge: a
loopback server stands in for the download server (test builds read its
address, a catalogue matching its file and short limits from SEVANTO_TEST_*
variables). Progress reaches the page, the download ends in
"quorvel-download-done", and the model is then listed and selected."""
import hashlib
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import unittest

from harness import AppTestCase

MIB = 1 << 20
MODEL = b"lmgg" + bytes((i * 7 + i // 251) % 256 for i in range(3 * MIB - 4))


class SlowModelHandler(http.server.BaseHTTPRequestHandler):
    """Serves the model at /models/ggml-tiny.bin in 256 KiB pieces, 40 ms
    apart, so the page sees several progress events; everything else 404."""

    def do_GET(self):
        self.server.paths.append(self.path)
        if self.path != "/models/ggml-tiny.bin":
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(MODEL)))
        self.end_headers()
        for at in range(0, len(MODEL), 256 * 1024):
            self.wfile.write(MODEL[at:at + 256 * 1024])
            self.wfile.flush()
            time.sleep(0.04)

    def log_message(self, *args):
        pass


class ModelDownloadTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-download-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), SlowModelHandler)
        cls.server.paths = []
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.addClassCleanup(cls.server.shutdown)
        base = f"http://127.0.0.1:{cls.server.server_address[1]}"
        catalogue = os.path.join(cls.scratch, "catalogue.json")
        with open(catalogue, "w", encoding="utf-8") as f:
            json.dump([{"id": "tiny", "label": "Tiny", "sizeLabel": "~3 MB", "sizeBytes": len(MODEL),
                        "sha256": hashlib.sha256(MODEL).hexdigest(), "exactSizeBytes": len(MODEL)}], f)
        cls.engine = os.path.join(cls.scratch, "engine")
        cls.app_env = {
            "SEVANTO_QUORVEL_HOME": cls.engine,
            "SEVANTO_TEST_MODEL_CATALOGUE": catalogue,
            "SEVANTO_TEST_MODEL_MIRROR_URL": base,
            "SEVANTO_TEST_MODEL_UPSTREAM_URL": base + "/upstream",
            "SEVANTO_TEST_DOWNLOAD_STALL_MS": "2000",
            "SEVANTO_TEST_DOWNLOAD_RETRY_MS": "50",
        }
        super().setUpClass()

    def test_download_from_the_page_reports_progress_installs_and_selects(self):
        self.app.eval("main", "window.__downloadEvents = [];"
                              " for (const name of ['quorvel-download-progress', 'quorvel-download-done',"
                              " 'quorvel-download-failed', 'quorvel-download-cancelled'])"
                              " await window.__SEVANTO__.listen(name,"
                              " (e) => window.__downloadEvents.push([name, e.payload]));"
                              " return true;")
        status, answer = self.app.invoke("main", "download_quorvel_model", {"modelId": "tiny"})
        self.assertEqual(status, "ok", answer)
        self.assertEqual(answer["modelId"], "tiny")
        self.app.wait_until(lambda: any(name == "quorvel-download-done" for name, _ in
                                        self.app.eval("main", "return window.__downloadEvents")),
                            what="the done event in the page")
        events = self.app.eval("main", "return window.__downloadEvents")
        progress = [payload for name, payload in events if name == "quorvel-download-progress"]
        self.assertGreaterEqual(len(progress), 2, events)
        for payload in progress:
            self.assertEqual(sorted(payload), ["modelId", "receivedBytes", "source", "totalBytes"])
            self.assertEqual((payload["modelId"], payload["source"], payload["totalBytes"]),
                             ("tiny", "mirror", len(MODEL)))
        received = [payload["receivedBytes"] for payload in progress]
        self.assertEqual(received, sorted(received))
        self.assertEqual(events[-1], ["quorvel-download-done", {"modelId": "tiny"}])

        with open(os.path.join(self.engine, "models", "ggml-tiny.bin"), "rb") as f:
            self.assertEqual(f.read(), MODEL)
        self.assertFalse(os.path.exists(os.path.join(self.engine, "models", "ggml-tiny.bin.partial")))
        status, models = self.app.invoke("main", "quorvel_models")
        self.assertEqual(status, "ok", models)
        tiny = next(model for model in models if model["id"] == "tiny")
        self.assertTrue(tiny["installed"])
        self.assertTrue(tiny["selected"])

        status, cancelled = self.app.invoke("main", "cancel_quorvel_download", {"modelId": "tiny"})
        self.assertEqual((status, cancelled), ("ok", False))


if __name__ == "__main__":
    unittest.main()
