"""What a careless page or a failing web process can do to the real app: the
interface comes back, every call settles, nothing ends the web process."""
import os
import signal
import time
import unittest

import harness
from harness import App, AppTestCase
from test_connection_check import Endpoint

# The main page's answer to stop_dictation while nothing records: a command that
# goes through the bridge, to the page's dictation and back.
NOTHING_TO_STOP = "No active recording was found."

def descendants(pid):
    """Every process below `pid`, with its command line."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace")
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append((int(entry), command))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child[0])
    return found


def environment(pid):
    with open(f"/proc/{pid}/environ", "rb") as f:
        return dict(entry.decode(errors="replace").split("=", 1) for entry in f.read().split(b"\0") if b"=" in entry)


def thread_names(pid):
    names = []
    for thread in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{thread}/comm", encoding="utf-8") as f:
                names.append(f.read().strip())
        except OSError:
            pass  # the thread ended
    return names


class WebProcessTest(unittest.TestCase):
    def web_processes(self, app):
        """The web processes, each checked to run its timed full collections,
        with WebKit's memory-pressure polling left off (it woke the idle
        application every few seconds)."""
        web = [pid for pid, command in descendants(app.process.pid) if "WebKitWebProcess" in command]
        self.assertTrue(web, "no web process found")
        for pid in web:
            self.assertEqual(environment(pid).get("JSC_customFullGCCallbackBailThreshold"), "1")
        self.assertNotIn("PressureMonitor", thread_names(app.process.pid))
        return web

    def test_a_killed_web_process_comes_back(self):
        with App() as app:
            app.wait_loaded()
            web = self.web_processes(app)
            before = app.state()["windows"]["main"]["loadFinishedEpochMs"]
            for pid in web:
                os.kill(pid, signal.SIGKILL)
            app.wait_until(lambda: (app.state()["windows"]["main"].get("loadFinishedEpochMs") or 0) > before,
                           timeout=15, what="the main page to load again")

            # WebKit may report the load before the page's scripts have run; a
            # request the page missed answers after the native side's wait.
            def answers():
                try:
                    return app.invoke("main", "stop_dictation") == ("error", NOTHING_TO_STOP)
                except harness.AppError:
                    return False
            app.wait_until(answers, timeout=30, what="the reloaded page to answer a dictation request")
            self.assertIn("[shell] the page of the main window ended (it crashed); reloading it", app.stderr())
            self.assertIsNone(app.process.poll())
            self.assertTrue(set(self.web_processes(app)).isdisjoint(web))


class CarelessPageTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # stop_dictation is answered by the page's dictation, which runs from here on.
        cls.app.wait_until(lambda: cls.app.eval("main", "return document.body.dataset.appearance !== undefined"),
                           what="the page's dictation")

    def settle(self, expression):
        """Calls invoke() with the arguments `expression` builds in the page; a
        refusal of the arguments must be an Error of kind "invalidArgument", one
        by the page's dictation (nothing records) an Error of kind "other"."""
        return tuple(self.app.eval("main", f"""
            try {{ return ['ok', await window.__SEVANTO__.invoke('stop_dictation', {expression})]; }}
            catch (e) {{
              if (e instanceof Error && e.kind === 'invalidArgument') return ['error', e.message];
              return e instanceof Error && e.kind === 'other' ? ['refused', e.message] : ['odd', String(e)];
            }}""", timeout=20))

    def test_every_call_settles(self):
        deep = "(() => { let v = 1; for (let i = 0; i < 100000; i++) v = [v]; return {deep: v}; })()"
        nested_past_the_limit = "(() => { let v = 1; for (let i = 0; i < 80; i++) v = [v]; return {deep: v}; })()"
        cases = [
            ("{f: () => 1}", ("error", "The argument args.f is a function, which cannot be sent to Sevanto.")),
            ("{s: Symbol('x')}", ("error", "The argument args.s is a symbol, which cannot be sent to Sevanto.")),
            ("{n: document.body}", ("error", "The argument args.n is a page element, which cannot be sent to Sevanto.")),
            ("{p: Promise.resolve(1)}", ("error", "The argument args.p is a promise, which cannot be sent to Sevanto.")),
            ("{list: [1, () => 2]}", ("error", "The argument args.list.1 is a function, which cannot be sent to Sevanto.")),
            ("{b: 10n}", ("error", "The argument args.b is a BigInt, which cannot be sent to Sevanto.")),
            (nested_past_the_limit, ("error", "The arguments are nested more than 64 levels deep.")),
            ("{text: 'a\\uD800b'}", ("refused", NOTHING_TO_STOP)),
        ]
        for expression, answer in cases:
            with self.subTest(expression):
                self.assertEqual(self.settle(expression), answer)
        status, text = self.settle(deep)
        self.assertEqual(status, "error")
        self.assertTrue(text.startswith("The arguments of stop_dictation cannot be sent to Sevanto: "), text)
        # A lone surrogate arrives as U+FFFD.
        self.assertEqual(self.app.eval("main", """
            await window.__SEVANTO__.invoke('plugin:event|emit_to',
                {target: 'main', event: 'surrogate-check', payload: 'a\\uD800b'});
            return true"""), True)
        self.assertEqual(self.app.invoke("main", "stop_dictation"), ("error", NOTHING_TO_STOP))

    def test_nothing_from_the_page_ends_the_web_process(self):
        self.assertEqual(self.app.invoke("main", "plugin:window|set_size", {"width": 25000, "height": 25000}),
                         ("error", "A window size must be at most 16384 x 16384."))
        self.assertEqual(self.app.invoke("main", "plugin:window|set_size", {"width": -5, "height": 100}),
                         ("error", "A window size must be positive."))
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_size", {"width": 5000, "height": 4000}),
                         ("ok", None))
        status, size = self.app.invoke("companion", "plugin:window|inner_size")
        self.assertEqual(status, "ok")
        self.assertLessEqual(size["width"], 1280)
        self.assertLessEqual(size["height"], 800)
        self.assertEqual(self.app.invoke("companion", "plugin:window|set_position", {"x": 99999, "y": -99999}),
                         ("ok", None))
        time.sleep(0.3)
        self.assertEqual(self.app.invoke("main", "stop_dictation"), ("error", NOTHING_TO_STOP))
        self.assertNotIn("ended (", self.app.stderr())


# Three waves of calls 1.5 s apart; each wave's connection check answers after 1.3 s.
WAVES = """
const invoke = window.__SEVANTO__.invoke;
const settle = (call) => call.then((value) => ['ok', value], (error) => [error.kind, error.message]);
const waves = [];
for (let wave = 0; wave < 3; wave++) {
  const calls = [settle(invoke('network_diagnostics_check'))];
  for (let i = 0; i < 60; i++) {
    calls.push(settle(invoke('data_locations')), settle(invoke(`no_such_command_${wave}_${i}`)));
  }
  waves.push(Promise.all(calls));
  await new Promise((resume) => setTimeout(resume, 1500));
}
return (await Promise.all(waves)).map((answers) => answers.map(([status, value]) =>
  [status, status === 'ok' ? Object.keys(value).sort().join() : value]));"""


class LateAnswersTest(AppTestCase):
    """Calls from both pages at once, in waves, while a connection check
    answers each wave only after the bridge has been quiet for longer than
    WebKit keeps its idle JavaScript context (about a second)."""
    app_test_hooks = ("main", "companion")

    @classmethod
    def setUpClass(cls):
        cls.silent = Endpoint()
        cls.silent.set("slow")
        cls.addClassCleanup(cls.silent.close)
        cls.app_env = {
            "SEVANTO_TEST_UPDATE_MANIFEST_URL": cls.silent.url("/latest.json"),
            "SEVANTO_TEST_APP_SERVICE_URL": cls.silent.url(),
            "SEVANTO_TEST_NIMBREL_API_URL": cls.silent.url(),
            "SEVANTO_TEST_CHECK_TIME_LIMIT_MS": "1300",
        }
        super().setUpClass()

    def test_every_call_gets_its_own_answer(self):
        # Both pages call at once: each starts its waves, then each is awaited.
        self.app.eval("companion", "window.lateAnswers = (async () => {" + WAVES + "})(); return true")
        answers = {"main": self.app.eval("main", WAVES, 60),
                   "companion": self.app.eval("companion", "return await window.lateAnswers", 60)}
        locations = ",".join(sorted(["dataDir", "historyDb", "modelsRoot", "workDir", "cacheDir", "webViewDir"]))
        for label in ("main", "companion"):
            self.assertEqual(len(answers[label]), 3, label)
            for wave, wave_answers in enumerate(answers[label]):
                with self.subTest(label=label, wave=wave):
                    check, *rest = wave_answers
                    self.assertEqual(check[0], "ok", check)
                    expected = []
                    for i in range(60):
                        expected += [["ok", locations],
                                     ["notFound", f"Command no_such_command_{wave}_{i} not found"]]
                    self.assertEqual(rest, expected)
        self.assertIsNone(self.app.process.poll())


if __name__ == "__main__":
    unittest.main()
