"""Drives the real Sevanto executable for end-to-end tests and benchmarks.

The executable must be a test build (SEVANTO_TEST_HOOKS): it then listens on
the Unix socket named by SEVANTO_TEST_CONTROL, through which we read window
state and run scripts in a window's page. Needs a display and a D-Bus session
(scripts/lib/with-test-services starts both).
"""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SETTINGS_KEY = "sevanto-settings-v4"


def executable():
    path = os.environ.get("SEVANTO_BIN") or os.path.join(REPO, "build", "test", "src", "sevanto")
    if not os.access(path, os.X_OK):
        raise RuntimeError(f"no Sevanto executable at {path}; set SEVANTO_BIN")
    return path


def load_config():
    with open(os.path.join(REPO, "config", "sevanto.json"), encoding="utf-8") as f:
        return json.load(f)


class AppError(RuntimeError):
    pass


class App:
    """One running copy of Sevanto with private HOME and XDG folders.

    `onboarded` starts it the way a returning user does: the page's stored
    settings say that the onboarding was finished. The record is written by
    the page itself, then the page is loaded again; for a launch at login
    (--autostart, which must find the record at its first load) a plain run
    on the same HOME writes it first."""

    def __init__(self, args=(), home=None, extra_env=None, onboarded=False):
        if onboarded and "--autostart" in args:
            home = home or os.path.join(tempfile.mkdtemp(prefix="sevanto-e2e-home-"), "home")
            with App(home=home, extra_env=extra_env, onboarded=True) as seeding:
                seeding.wait_stored_settings_flushed()
            onboarded = False
        self.scratch = tempfile.mkdtemp(prefix="sevanto-e2e-")
        self.home = home or os.path.join(self.scratch, "home")
        self.socket_path = os.path.join(self.scratch, "control.sock")
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "SEVANTO_TEST_CONTROL": self.socket_path,
        })
        env.update(extra_env or {})
        for key in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            os.makedirs(env[key], exist_ok=True)
        self.env = env
        self.log_path = os.path.join(self.scratch, "stderr.log")
        self._log = open(self.log_path, "wb")
        self.started_at = time.time()
        self.process = subprocess.Popen([executable(), *args], env=env, stdout=self._log, stderr=self._log)
        self._sock = None
        self._file = None
        if onboarded:
            try:
                self.finish_onboarding()
            except BaseException:
                self.close()  # a caller whose set-up failed never closes it, and the next start would hand over to it
                raise

    # -- control socket -------------------------------------------------
    def _connect(self, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise AppError(f"Sevanto exited with {self.process.returncode}:\n{self.stderr()}")
            try:
                sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                sock.connect(self.socket_path)
                self._sock, self._file = sock, sock.makefile("rw", encoding="utf-8")
                return
            except OSError:
                sock.close()
                time.sleep(0.01)
        raise AppError("the control socket never opened")

    def request(self, message, timeout=30):
        if self._file is None:
            self._connect(timeout)
        self._sock.settimeout(timeout)
        self._file.write(json.dumps(message) + "\n")
        self._file.flush()
        line = self._file.readline()
        if not line:
            raise AppError(f"the control socket closed:\n{self.stderr()}")
        reply = json.loads(line)
        if not reply.get("ok"):
            raise AppError(reply.get("error"))
        return reply.get("value")

    def state(self):
        return self.request({"op": "state"})

    def eval(self, window, script, timeout=30):
        """Runs `script` as the body of an async function in the window's page."""
        return self.request({"op": "eval", "window": window, "script": script}, timeout)

    def invoke(self, window, command, args=None):
        """Calls a command through the page's bridge: ("ok", value) or ("error", text)."""
        return self.invoke_with_kind(window, command, args)[:2]

    def invoke_with_kind(self, window, command, args=None):
        """Like invoke(), with the failure's kind: ("ok", value, None) or ("error", text, kind).
        A native failure rejects with an Error carrying `kind`; anything else
        is shown as "{name}: {message}" with no kind."""
        script = ("try { return ['ok', await window.__SEVANTO__.invoke(cmd, args), null]; }"
                  " catch (e) { return typeof e?.kind === 'string' ? ['error', e.message, e.kind]"
                  " : ['error', typeof e === 'string' ? e : `${e?.name}: ${e?.message}`, null]; }")
        return tuple(self.eval(window, f"const cmd = {json.dumps(command)}; const args = {json.dumps(args or {})};"
                                       + script))

    def wait_until(self, predicate, timeout=20, interval=0.02, what="condition"):
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(interval)
        raise AppError(f"timed out waiting for {what}\n{self.stderr()}")

    def wait_loaded(self, labels=("main", "companion"), timeout=30):
        def loaded():
            windows = self.state()["windows"]
            return all(windows.get(label, {}).get("loadFinishedEpochMs") for label in labels) and windows
        return self.wait_until(loaded, timeout, what="the pages to load")

    def wait_test_hooks(self, labels=("main", "companion")):
        """Waits until the pages have run their scripts (test builds expose the page's core)."""
        for label in labels:
            self.wait_until(lambda: self.eval(label, "return window.__SEVANTO_TEST_HOOKS__ !== undefined"),
                            what=f"the test hook in {label}")

    # -- the page's stored settings ---------------------------------------
    def stored_settings(self):
        return json.loads(self.eval("main", f"return localStorage.getItem({json.dumps(SETTINGS_KEY)})") or "{}")

    def finish_onboarding(self, timeout=30):
        """Stores the finished onboarding in the page's settings record and loads the page again."""
        self.wait_loaded(("main",), timeout)
        self.wait_test_hooks(("main",))
        # The page saves its record once at start; a write of ours that it overtook is made again.
        for _ in range(3):
            # Only a load after this reload counts: the page of an earlier one may still be showing.
            before = self.state()["windows"]["main"]["loadFinishedEpochMs"]
            self.eval("main", f"""
                const key = {json.dumps(SETTINGS_KEY)};
                const record = JSON.parse(localStorage.getItem(key) ?? '{{}}');
                localStorage.setItem(key, JSON.stringify({{ ...record, onboardingCompleted: true }}));
                setTimeout(() => location.reload(), 0);
                return true;""")
            if self.wait_until(lambda: self._shows_main_shell_or_onboarding(after=before), timeout,
                               what="the page loaded again") == "shell":
                return
        raise AppError("the page kept its unfinished onboarding")

    def _shows_main_shell_or_onboarding(self, after=None):
        """"shell" or "onboarding" once a page showing one of them has stayed loaded for a moment; with
        `after`, only a page whose load finished later than that."""
        try:
            loaded = self.state()["windows"]["main"]["loadFinishedEpochMs"]
            if after is not None and (loaded is None or loaded <= after):
                return None
            shown = self.eval("main", """
                if (window.__SEVANTO_TEST_HOOKS__ === undefined) return null;
                if (document.querySelector('.app-shell') !== null) return 'shell';
                return document.querySelector('.onboarding') !== null ? 'onboarding' : null;""")
            time.sleep(0.2)
            again = self.state()["windows"]["main"]["loadFinishedEpochMs"]
            return shown if shown and loaded and again and abs(again - loaded) < 1 else None
        except AppError:
            return None  # the page went away under the script

    def wait_stored_settings_flushed(self):
        """Gives the web view's storage time to reach the disk before the app is stopped."""
        time.sleep(1.5)

    # -- process ----------------------------------------------------------
    def stderr(self):
        self._log.flush()
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def wait_exit(self, timeout=10):
        return self.process.wait(timeout)

    def close(self):
        if self._sock is not None:
            self._sock.close()
            self._sock = self._file = None
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class AppTestCase(unittest.TestCase):
    """Test cases that share one running app, `cls.app`: started, and its pages
    loaded, before the first test of the class; closed after the last.

    A class steers the start with the attributes below, set in the class body or,
    when they depend on what it prepares, in its own setUpClass before it calls
    this one. What a class prepares before the app and must release after it is
    handed to addClassCleanup: cleanups run last in, first out, so the app is
    closed first (also when the start fails half-way)."""

    app_args = ()         # command-line arguments
    app_env = None        # extra environment variables
    app_test_hooks = ()   # windows whose test hooks to wait for once the pages have loaded
    app_onboarded = False  # start as a returning user whose onboarding is finished

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.app = App(args=cls.app_args, extra_env=cls.app_env, onboarded=cls.app_onboarded)
        cls.addClassCleanup(cls.app.close)
        cls.windows = cls.app.wait_loaded()
        if cls.app_test_hooks:
            cls.app.wait_test_hooks(cls.app_test_hooks)


def screen_pixel(x, y):
    """The colour at (x, y) of the X screen, as 'r,g,b'."""
    out = subprocess.run(["import", "-silent", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    # "0,0: (246,245,242)  #F6F5F2  srgb(246,245,242)"
    values = out.splitlines()[-1].split("(")[1].split(")")[0]
    return ",".join(v.strip() for v in values.split(",")[:3])
