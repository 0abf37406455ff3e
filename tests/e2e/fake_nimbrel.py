"""A loopback stand-in for the Nimbrel transcription service (or the app
service, which the page calls the same way): every POST is kept (path,
headers by lower-case name, JSON body) and answered with the status and JSON
body last given to `answer`, after its delay. Cross-origin calls from a page
are allowed, as the real services allow them."""
import http.server
import json
import threading
import time


class FakeNimbrel(http.server.ThreadingHTTPServer):
    def __init__(self, port=0):
        self.requests = []
        self.reply = (200, {"text": "", "fallbackUsed": False})
        self.delay = 0.0

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(handler):
                body = handler.rfile.read(int(handler.headers["Content-Length"]))
                self.requests.append({"path": handler.path,
                                      "headers": {k.lower(): v for k, v in handler.headers.items()},
                                      "body": json.loads(body)})
                status, reply = self.reply
                time.sleep(self.delay)
                data = json.dumps(reply).encode()
                handler.send_response(status)
                handler.send_header("Access-Control-Allow-Origin", "*")
                handler.send_header("Content-Type", "application/json")
                handler.send_header("Content-Length", str(len(data)))
                handler.end_headers()
                handler.wfile.write(data)

            def do_OPTIONS(handler):
                handler.send_response(204)
                handler.send_header("Access-Control-Allow-Origin", "*")
                handler.send_header("Access-Control-Allow-Methods", "POST")
                handler.send_header("Access-Control-Allow-Headers", "content-type")
                handler.end_headers()

            def log_message(handler, *args):
                pass

        super().__init__(("127.0.0.1", port), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def answer(self, status, body, delay=0.0):
        """Later requests get this status and JSON body, `delay` seconds after they arrived."""
        self.reply = (status, body)
        self.delay = delay

    def close(self):
        self.shutdown()
        self.server_close()
