#!/usr/bin/env python3
"""Latency of a dictation from the hotkey to the text in another application.

Runs dictations in the real application the way a user does in toggle mode:
xdotool presses the dictation hotkey (Ctrl+Shift+Space) on the X server, a
PulseAudio virtual microphone plays a spoken sentence for a while, a second press stops
the recording, the shipped whisper-cli transcribes it with an echo model (a
tiny model that always says the same words), and the cleaned-up text is
pasted into a focused GTK text view of another process
(tests/clipboard/paste_target.cpp), which notes when its text changed.
Recordings of 1.5 s and of 5 s take turns.

The whole wait runs from the second press (its event in the page: in toggle
mode the press stops the recording) to the text landing in the text view.
Its reference is whisper-cli run bare, right after each dictation, on the
same WAV with the same arguments: the figure is the ratio of each pair,
printed as median (interquartile range). The app's own share is the whole
wait minus whisper-cli's run inside the app.

Also printed: the latency from the key release (the older figure), and the
parts:
 - whisper-cli's own run, taken by a small bash wrapper named by
   SEVANTO_WHISPER_CLI that notes the time before and after running the real
   program and then keeps a copy of its input for the bare run (its own cost
   is measured on a program that does nothing and taken off the whole wait
   and the app's share, like the copy's time; the parts keep it);
 - the steps around it, from the native commands the page calls (a wrapper
   around the page's message handler notes each call and answer), the
   animation frames it asks for and the dictation phase it shows.

Goals: for a 5 s clip the whole wait at most 1.05x bare whisper-cli, and the
app's own share at most 60 ms at every recording length.

    scripts/lib/with-test-services python3 bench/dictation_latency.py [--runs 10] [--seconds 1.5 5]

Needs a test build (SEVANTO_TEST_HOOKS; set SEVANTO_BIN to another one), the
PulseAudio server of scripts/lib/with-test-services, and the echo model tool
(SEVANTO_ECHO_MODEL_TOOL).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import App  # noqa: E402
from test_clipboard import PasteTarget  # noqa: E402
from road_audio import Microphone, speech_file  # noqa: E402
from test_dictation_road import HOTKEY, SPOKEN  # noqa: E402
from test_lifecycle import xdotool  # noqa: E402
from test_transcription import ECHO_MODEL, search_path_without_engine  # noqa: E402

RATIO_GOAL = 1.05
RATIO_GOAL_SECONDS = 5
SHARE_GOAL_MS = 60

# Notes, in the page, every native command call and answer, every animation
# frame asked for (with the frame it was asked from) and run, every dictation
# phase shown and every global-shortcut event, with Date.now().
TRACE_SCRIPT = """
if (window.__sevantoLatencyTrace === undefined) {
  const trace = [];
  const note = (...entry) => trace.push([Date.now(), ...entry]);
  const handler = window.webkit.messageHandlers.sevanto;
  const post = handler.postMessage;
  handler.postMessage = function (message) {
    const name = typeof message === 'string' && message.startsWith('{"cmd":"')
      ? message.slice(8, message.indexOf('"', 8)) : '?';
    note('call', name);
    const answer = post.call(this, message);
    answer.then(() => note('answer', name), () => note('answer', name));
    return answer;
  };
  const askFrame = window.requestAnimationFrame.bind(window);
  let frames = 0;
  let inside = null;
  window.requestAnimationFrame = (run) => {
    const id = ++frames;
    note('frame-asked', id, inside);
    return askFrame((time) => {
      note('frame', id);
      const outer = inside;
      inside = id;
      try { run(time); } finally { inside = outer; }
    });
  };
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.target.classList.contains('capture-stage')) note('phase', record.target.dataset.phase);
    }
  }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['data-phase'] });
  await window.__SEVANTO__.listen('global-shortcut', (record) => note('shortcut', record.payload?.state));
  window.__sevantoLatencyTrace = trace;
}
window.__sevantoLatencyTrace.length = 0;
return true;
"""

# Notes start and end of the run, then keeps the input (the argument after
# -f) and the arguments for the bare run, noting when the copy was done.
WRAPPER = """#!/bin/bash
started=$EPOCHREALTIME
{program} "$@"
status=$?
ended=$EPOCHREALTIME
copied=$ended
args=("$@")
for ((i = 0; i < ${{#args[@]}} - 1; i++)); do
  if [[ ${{args[i]}} == -f ]]; then
    /bin/cp -- "${{args[i + 1]}}" {keep}.wav 2>/dev/null && printf '%s\\0' "$@" > {keep}.args
    copied=$EPOCHREALTIME
  fi
done
echo "$started $ended $copied" >> {log}
exit $status
"""


def quoted(path):
    return "'" + path.replace("'", "'\\''") + "'"


def write_wrapper(path, program, log, keep):
    with open(path, "w", encoding="utf-8") as f:
        f.write(WRAPPER.format(program=quoted(program), log=quoted(log), keep=quoted(keep)))
    os.chmod(path, 0o755)


def wrapper_runs(log):
    """(start, end, copied) in epoch seconds of each run the wrapper noted."""
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8") as f:
        return [tuple(float(v.replace(",", ".")) for v in line.split()) for line in f if line.strip()]


def wrapper_overhead_ms(scratch, runs=30):
    """What the wrapper adds to a run of a program that does nothing: (median ms, median ms outside its notes)."""
    program, log = shutil.which("true"), os.path.join(scratch, "overhead.log")
    wrapper = os.path.join(scratch, "overhead-wrapper")
    write_wrapper(wrapper, program, log, os.path.join(scratch, "overhead-kept"))

    def wall(args):
        started = time.monotonic()
        subprocess.run(args, check=True)
        return time.monotonic() - started

    bare, wrapped = [], []
    for _ in range(runs):
        bare.append(wall([program]))
        wrapped.append(wall([wrapper]))
    inside = [end - start for start, end, _ in wrapper_runs(log)]
    extra = statistics.median(wrapped) - statistics.median(bare)
    return extra * 1000, (statistics.median(wrapped) - statistics.median(inside)) * 1000


class Bench:
    """The application with an echo model, the wrapped whisper-cli and a virtual microphone."""

    def __init__(self, scratch, seconds):
        self.scratch, self.seconds = scratch, seconds  # the longest recording
        self.microphone, self.app = None, None
        self.program = os.path.join(os.path.dirname(os.path.dirname(harness.executable())), "share", "sevanto",
                                    "quorvel", "whisper-cli")
        if not os.access(self.program, os.X_OK):
            self.program = os.path.join(harness.REPO, ".tools", "whisper-cli", "bin", "whisper-cli")
        self.whisper_log = os.path.join(scratch, "whisper-cli.log")
        self.kept = os.path.join(scratch, "kept-input")

    def start(self, dictations):
        scratch, seconds = self.scratch, self.seconds
        engine = os.path.join(scratch, "engine")
        model = os.path.join(engine, "models", "ggml-tiny.bin")
        os.makedirs(os.path.dirname(model))
        subprocess.run([sys.executable, ECHO_MODEL, model, "--dims", "tiny", "--text", SPOKEN], check=True,
                       capture_output=True)

        speech = os.path.join(scratch, "speech.wav")
        # The microphone plays it to the end.
        speech_file(speech, "Sevanto writes down what you say.", seconds=int(dictations * (seconds + 10)) + 60)
        self.microphone = Microphone("sevanto_latency", speech)

        wrapper = os.path.join(scratch, "whisper-cli")
        write_wrapper(wrapper, self.program, self.whisper_log, self.kept)
        env = {"SEVANTO_QUORVEL_HOME": engine, "SEVANTO_WHISPER_MODEL": model, "SEVANTO_WHISPER_CLI": wrapper,
               "PATH": search_path_without_engine()}
        os.environ.pop("SEVANTO_WHISPER_CLI_VULKAN", None)
        self.app = App(extra_env=env, onboarded=True)
        self.app.wait_loaded()
        self.app.wait_test_hooks(labels=("main",))

    def close(self):
        if self.app is not None:
            self.app.close()
        if self.microphone is not None:
            self.microphone.close()

    def eval(self, script):
        return self.app.eval("main", script)

    def phase(self):
        return self.eval("return document.querySelector('.capture-stage')?.dataset.phase ?? null")

    def status(self):
        return self.eval("return document.querySelector('.status-banner')?.textContent ?? ''")

    def settled(self):
        """No dictation under way: "complete" shows before the paste and the history ("Pasting and saving...")."""
        return self.phase() in ("idle", "complete", "error") and not self.status().endswith("...")

    def wait_ready(self):
        """The engine is ready, no dictation runs and the page holds the hotkey."""
        self.app.wait_until(lambda: self.eval("return document.querySelector('#engine-status')?.dataset.state")
                            == "ready", what="the engine status")
        self.app.wait_until(self.settled, what="no dictation under way")
        self.app.wait_until(lambda: self.eval(f"""
            return await window.__SEVANTO_TEST_HOOKS__.core.globalShortcuts.isRegistered({json.dumps(HOTKEY)});"""),
                            what="the dictation hotkey")

    def bare_run_ms(self):
        """whisper-cli run bare on the last dictation's input with its arguments; its wall time in ms."""
        with open(self.kept + ".args", "rb") as f:
            args = [a.decode() for a in f.read().split(b"\0")[:-1]]
        out = os.path.join(self.scratch, "bare-output")
        for i, arg in enumerate(args[:-1]):
            if arg == "-f":
                args[i + 1] = self.kept + ".wav"
            elif arg == "-of":
                args[i + 1] = out
        started = time.monotonic()
        subprocess.run([self.program, *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return (time.monotonic() - started) * 1000

    def dictate(self, expected=None, seconds=None):
        """One dictation into a fresh paste target. Without `expected`, answers the pasted text; with it,
        the run's moments in epoch milliseconds and the page's trace."""
        self.wait_ready()
        target = PasteTarget()
        try:
            self.eval(TRACE_SCRIPT)
            xdotool("key", "ctrl+shift+space")
            self.app.wait_until(lambda: self.phase() in ("recording", "error"), what="the recording")
            if self.phase() != "recording":
                raise RuntimeError(f"the dictation did not start: {self.status()}")
            time.sleep(seconds or self.seconds)
            pressed = time.time()
            xdotool("key", "ctrl+shift+space")
            released = time.time()
            if expected is None:
                self.app.wait_until(self.settled, timeout=60, what="the delivered text")
                text = target.text_after(0.5)
                if not text:
                    raise RuntimeError(f"nothing was pasted: {self.status()}")
                return text
            if target.wait_text(expected, timeout=60) != expected:
                raise RuntimeError(f"the paste target holds {target.text!r}; status: {self.status()}")
            landed = target.changed_at
            self.app.wait_until(self.settled, timeout=30, what="the delivered text")
            trace = self.eval("return window.__sevantoLatencyTrace")
        finally:
            target.close()
        runs = [run for run in wrapper_runs(self.whisper_log) if run[0] >= pressed]
        if len(runs) != 1:
            raise RuntimeError(f"expected one whisper-cli run after the second press, found {len(runs)}")
        return {"pressed": pressed * 1000, "released": released * 1000, "landed": landed * 1000,
                "whisper_start": runs[0][0] * 1000, "whisper_end": runs[0][1] * 1000,
                "copy": (runs[0][2] - runs[0][1]) * 1000}, trace


def first(trace, kind, name=None, after=float("-inf"), before=float("inf")):
    for entry in trace:
        if entry[1] == kind and (name is None or entry[2] == name) and after <= entry[0] <= before:
            return entry
    return None


def analyse(moments, trace):
    """The named parts of one dictation in milliseconds (None where the trace lacks a step)."""
    m = dict(moments)
    t0 = m["pressed"]

    def at(kind, name=None, after=t0, before=float("inf")):
        entry = first(trace, kind, name, after, before)
        return entry[0] if entry else None

    m["press_event"] = at("shortcut", "Pressed")
    # xdotool sends the release a few milliseconds before it returns; the
    # release's event in the page can show it earlier.
    m["xdotool_returned"] = m["released"]
    released_event = at("shortcut", "Released", after=m["press_event"] or t0)
    if released_event is not None and released_event < m["released"]:
        m["released"] = released_event
    m["marker_answer"] = at("answer", "clipboard_marker")
    m["stop_answer"] = at("answer", "stop_native_recording")
    m["transcribe_call"] = at("call", "transcribe_quorvel")
    m["transcribe_answer"] = at("answer", "transcribe_quorvel")
    m["shown"] = at("phase", "complete", after=m["transcribe_answer"] or t0)
    m["paste_call"] = at("call", "paste_text")
    m["paste_answer"] = at("answer", "paste_text")
    # The paint wait: the first animation frame asked for after the transcript
    # came, outside any frame, and the one asked from it; the paste follows the
    # second frame, or the wait's time limit when frames do not come.
    m["paint_start"] = m["first_frame"] = m["second_frame"] = None
    if m["paste_call"] is not None and m["transcribe_answer"] is not None:
        asked = next((e for e in trace if e[1] == "frame-asked" and e[3] is None
                      and m["transcribe_answer"] <= e[0] <= m["paste_call"]), None)
        if asked is not None:
            m["paint_start"] = asked[0]
            m["first_frame"] = at("frame", asked[2], before=m["paste_call"])
            child = next((e for e in trace if e[1] == "frame-asked" and e[3] == asked[2]), None)
            if child is not None:
                m["second_frame"] = at("frame", child[2], before=m["paste_call"])

    def span(a, b):
        return None if m.get(a) is None or m.get(b) is None else m[b] - m[a]

    whisper = span("whisper_start", "whisper_end")
    whole_from_press = None if m["press_event"] is None else span("press_event", "landed") - m["copy"]
    parts = {
        "whole_from_press": whole_from_press,
        "share": None if whole_from_press is None else whole_from_press - whisper,
        "figure": span("released", "landed") - m["copy"] - whisper,
        "whole": span("released", "landed") - m["copy"],
        "whisper": whisper,
        "press_to_release": span("press_event", "released"),
        "xdotool": span("pressed", "xdotool_returned"),
        "press_to_transcribe": span("press_event", "transcribe_call"),
        "press_to_marker": span("press_event", "marker_answer"),
        "marker_to_stop": span("marker_answer", "stop_answer"),
        "stop_to_transcribe": span("stop_answer", "transcribe_call"),
        "transcribe_to_whisper": span("transcribe_call", "whisper_start"),
        "whisper_to_answer": span("whisper_end", "transcribe_answer") - m["copy"],
        "answer_to_shown": span("transcribe_answer", "shown"),
        "answer_to_paint": span("transcribe_answer", "paint_start"),
        "paint_wait": span("paint_start", "paste_call"),
        "paint_first_frame": span("paint_start", "first_frame"),
        "paint_second_frame": span("first_frame", "second_frame"),
        "shown_to_paste": span("shown", "paste_call"),
        "paste_to_landed": span("paste_call", "landed") - m["copy"],
        "landed_to_paste_answer": span("landed", "paste_answer"),
    }
    # Round trips of the native commands called between the second press and the landing.
    calls = {}
    for entry in trace:
        if entry[1] == "call" and t0 <= entry[0] <= m["landed"]:
            answer = first(trace, "answer", entry[2], after=entry[0])
            calls.setdefault(entry[2], []).append((entry[0] - (m["press_event"] or t0),
                                                   answer[0] - entry[0] if answer else None))
    return parts, calls


def cell(values):
    values = [v for v in values if v is not None]
    if not values:
        return "—"
    return f"{round(statistics.median(values)):6d} ms ({round(min(values))}–{round(max(values))})"


def quartiles(values):
    """Median and interquartile range."""
    values = sorted(values)
    if len(values) < 2:
        return values[0], values[0], values[0]
    low, mid, high = statistics.quantiles(values, n=4, method="inclusive")
    return mid, low, high


def load_note():
    one, five, _ = os.getloadavg()
    return f"load average {one:.2f} (1 min), {five:.2f} (5 min) on {os.cpu_count()} cores"


def take_off_wrapper(parts, overhead, outside):
    """The wrapper is the benchmark's own instrument: a user's whisper-cli runs without it."""
    if parts["whole_from_press"] is not None:
        parts["whole_from_press"] -= overhead
        parts["share"] -= outside
    parts["figure"] -= outside
    parts["whole"] -= overhead


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10, help="timed dictations of each length")
    parser.add_argument("--warmup", type=int, default=1, help="untimed dictations of each length first (at least one)")
    parser.add_argument("--seconds", type=float, nargs="+", default=[1.5, 5.0], help="lengths of the recordings")
    parser.add_argument("--trace", action="store_true", help="print every run's page trace")
    options = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="sevanto-latency-")
    load_before = load_note()
    results = {seconds: [] for seconds in options.seconds}
    try:
        overhead, outside = wrapper_overhead_ms(scratch)
        bench = Bench(scratch, max(options.seconds))
        try:
            bench.start((max(1, options.warmup) + options.runs) * len(options.seconds))
            # The echo model says its sentence once per 30 s window the engine
            # reads, so each length has its own text: learn it untimed.
            expected = {}
            for _ in range(max(1, options.warmup)):
                for seconds in options.seconds:
                    expected[seconds] = bench.dictate(seconds=seconds)
            for run in range(options.runs):
                for seconds in options.seconds:
                    moments, trace = bench.dictate(expected[seconds], seconds)
                    parts, calls = analyse(moments, trace)
                    take_off_wrapper(parts, overhead, outside)
                    parts["bare"] = bench.bare_run_ms()
                    parts["ratio"] = parts["whole_from_press"] / parts["bare"]
                    results[seconds].append((parts, calls))
                    print(f"run {run + 1}, {seconds:g} s: {parts['whole_from_press']:.0f} ms from the press, "
                          f"bare whisper-cli {parts['bare']:.0f} ms ({parts['ratio']:.3f}x), "
                          f"the app's share {parts['share']:.0f} ms", flush=True)
                    if options.trace:
                        for entry in trace:
                            print(f"    {entry[0] - moments['pressed']:8.0f} {' '.join(str(v) for v in entry[1:])}")
        except Exception:
            if bench.app is not None:
                print(bench.app.stderr()[-4000:], file=sys.stderr)
            raise
        finally:
            bench.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print()
    print(f"Dictation latency, toggle mode, {options.runs} dictations of each length (after "
          f"{max(1, options.warmup)} untimed of each), whisper-cli {bench.program}")
    print(f"  the whisper-cli wrapper adds {overhead:.1f} ms to a run, {outside:.1f} ms of it outside its notes "
          "(in 'transcribe_quorvel called -> whisper-cli started' and 'ended -> answered');\n"
          f"  the whole wait and its ratio are taken without the {overhead:.1f} ms, the app's share and the figure "
          f"from the release without the {outside:.1f} ms; the parts keep it")
    for seconds in options.seconds:
        print_length(seconds, results[seconds])
    print(f"machine: before {load_before}; after {load_note()}")


def print_length(seconds, results):
    def row(title, key, indent=2):
        print(f"{' ' * indent}{title:<{58 - indent}}{cell([p[key] for p, _ in results])}")

    ratio, ratio_low, ratio_high = quartiles([p["ratio"] for p, _ in results])
    share, share_low, share_high = quartiles([p["share"] for p, _ in results])
    print()
    print(f"Recordings of {seconds:g} s: median (min–max) unless said")
    row("key press -> text landed (the whole wait)", "whole_from_press", 0)
    row("reference: whisper-cli run bare on the same WAV and arguments", "bare", 0)
    goal = f"goal: at most {RATIO_GOAL:.2f}x" if seconds == RATIO_GOAL_SECONDS else "no goal at this length"
    print(f"{'whole wait / bare whisper-cli, per pair':<58}{ratio:6.3f}x (IQR {ratio_low:.3f}–{ratio_high:.3f}); "
          f"{goal}")
    title = "the app's own share (whole wait minus whisper-cli in the app)"
    print(f"{title:<58}{round(share):6d} ms "
          f"(IQR {round(share_low)}–{round(share_high)}); goal: at most {SHARE_GOAL_MS} ms")
    row("key release -> text landed, minus whisper-cli's run", "figure", 0)
    row("whisper-cli's own run in the app (the wrapper's notes)", "whisper", 0)
    print("the parts, from the press, which stops the recording in toggle mode (its event in the page):")
    row("key press -> transcribe_quorvel called", "press_to_transcribe")
    row("(-> clipboard_marker answered)", "press_to_marker", 4)
    row("(-> stop_native_recording answered)", "marker_to_stop", 4)
    row("(-> transcribe_quorvel called)", "stop_to_transcribe", 4)
    row("transcribe_quorvel called -> whisper-cli started", "transcribe_to_whisper")
    row("whisper-cli ran", "whisper")
    row("whisper-cli ended -> transcribe_quorvel answered", "whisper_to_answer")
    row("transcribe_quorvel answered -> paint wait starts", "answer_to_paint")
    row("paint wait (first frame asked -> paste_text called)", "paint_wait")
    row("(asked -> first frame)", "paint_first_frame", 4)
    row("(first frame -> second frame and the paste)", "paint_second_frame", 4)
    row("paste_text called -> text landed", "paste_to_landed")
    print("for reference:")
    row("key press -> key release (xdotool key's own delay)", "press_to_release")
    row("xdotool key for the second press, spawn to return", "xdotool")
    row("transcribe_quorvel answered -> phase 'complete' shown", "answer_to_shown")
    row("phase 'complete' shown -> paste_text called", "shown_to_paste")
    row("text landed -> paste_text answered", "landed_to_paste_answer")

    print("native commands called from the second press to the landing (median call time after the press event, "
          "median round trip, calls per dictation):")
    names = {}
    for _, calls in results:
        for name in calls:
            names.setdefault(name, None)
    for name in names:
        per_run = [calls.get(name, []) for _, calls in results]
        times = []
        for index in range(max(len(c) for c in per_run)):
            at = [c[index][0] for c in per_run if len(c) > index]
            times.append(f"{statistics.median(at):.0f}")
        trips = [c[1] for c in sum(per_run, []) if c[1] is not None]
        trip = f"{statistics.median(trips):6.1f} ms" if trips else "no answer"
        count = len(sum(per_run, [])) / len(per_run)
        print(f"  {name:<30} at {', '.join(times) + ' ms':<14}round trip {trip}   ×{count:g}")


if __name__ == "__main__":
    main()
