#!/usr/bin/env python3
"""Latency of a dictation from the hotkey to the text in another application.

Runs dictations in the real application the way a user does in toggle mode:
xdotool presses the dictation hotkey (Ctrl+Shift+Space) on the X server, a
PulseAudio virtual microphone plays a spoken sentence for a while, a second press stops
the recording, the shipped whisper-cli transcribes it with an echo model (a
tiny model that always says the same words), and the cleaned-up text is
pasted into a focused GTK text view of another process
(tests/clipboard/paste_target.cpp), which notes when its text changed.

The figure is the time from the second press's key release to the text
landing in the text view, minus the time whisper-cli itself ran: the latency
Sevanto adds around the speech program. The release is when `xdotool key`
returned, or when the hotkey's release event reached the page if that was
earlier (xdotool sends it a few milliseconds before it exits). In toggle mode
the press already stops the recording, so the figure from the press (its
event in the page) is printed too.

It prints the median (min–max) over the timed dictations, then the parts:
 - whisper-cli's own run, taken by a small bash wrapper named by
   SEVANTO_WHISPER_CLI that notes the time before and after running the real
   program (its own cost is measured and printed; it falls into the parts
   just before and after whisper-cli's run);
 - the steps around it, from the native commands the page calls (a wrapper
   around the page's message handler notes each call and answer), the
   animation frames it asks for and the dictation phase it shows.

Goal: under 300 ms, of which at most 200 ms is the front end's paint wait.

    scripts/lib/with-test-services python3 bench/dictation_latency.py [--runs 10]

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

GOAL_MS = 300
PAINT_GOAL_MS = 200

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

WRAPPER = """#!/bin/bash
started=$EPOCHREALTIME
{program} "$@"
status=$?
echo "$started $EPOCHREALTIME" >> {log}
exit $status
"""


def quoted(path):
    return "'" + path.replace("'", "'\\''") + "'"


def write_wrapper(path, program, log):
    with open(path, "w", encoding="utf-8") as f:
        f.write(WRAPPER.format(program=quoted(program), log=quoted(log)))
    os.chmod(path, 0o755)


def wrapper_runs(log):
    """(start, end) in epoch seconds of each run the wrapper noted."""
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8") as f:
        return [tuple(float(v.replace(",", ".")) for v in line.split()) for line in f if line.strip()]


def wrapper_overhead_ms(scratch, runs=30):
    """What the wrapper adds to a run of a program that does nothing: (median ms, median ms outside its notes)."""
    program, log = shutil.which("true"), os.path.join(scratch, "overhead.log")
    wrapper = os.path.join(scratch, "overhead-wrapper")
    write_wrapper(wrapper, program, log)

    def wall(args):
        started = time.monotonic()
        subprocess.run(args, check=True)
        return time.monotonic() - started

    bare, wrapped = [], []
    for _ in range(runs):
        bare.append(wall([program]))
        wrapped.append(wall([wrapper]))
    inside = [end - start for start, end in wrapper_runs(log)]
    extra = statistics.median(wrapped) - statistics.median(bare)
    return extra * 1000, (statistics.median(wrapped) - statistics.median(inside)) * 1000


class Bench:
    """The application with an echo model, the wrapped whisper-cli and a virtual microphone."""

    def __init__(self, scratch, seconds):
        self.scratch, self.seconds = scratch, seconds
        self.microphone, self.app = None, None
        self.program = os.path.join(os.path.dirname(os.path.dirname(harness.executable())), "share", "sevanto",
                                    "quorvel", "whisper-cli")
        if not os.access(self.program, os.X_OK):
            self.program = os.path.join(harness.REPO, ".tools", "whisper-cli", "bin", "whisper-cli")
        self.whisper_log = os.path.join(scratch, "whisper-cli.log")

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
        write_wrapper(wrapper, self.program, self.whisper_log)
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

    def dictate(self, expected=None):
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
            time.sleep(self.seconds)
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
                "whisper_start": runs[0][0] * 1000, "whisper_end": runs[0][1] * 1000}, trace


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
    parts = {
        "figure": span("released", "landed") - whisper,
        "whole": span("released", "landed"),
        "whisper": whisper,
        "from_press": None if m["press_event"] is None else span("press_event", "landed") - whisper,
        "press_to_release": span("press_event", "released"),
        "xdotool": span("pressed", "xdotool_returned"),
        "press_to_transcribe": span("press_event", "transcribe_call"),
        "press_to_marker": span("press_event", "marker_answer"),
        "marker_to_stop": span("marker_answer", "stop_answer"),
        "stop_to_transcribe": span("stop_answer", "transcribe_call"),
        "transcribe_to_whisper": span("transcribe_call", "whisper_start"),
        "whisper_to_answer": span("whisper_end", "transcribe_answer"),
        "answer_to_shown": span("transcribe_answer", "shown"),
        "answer_to_paint": span("transcribe_answer", "paint_start"),
        "paint_wait": span("paint_start", "paste_call"),
        "paint_first_frame": span("paint_start", "first_frame"),
        "paint_second_frame": span("first_frame", "second_frame"),
        "shown_to_paste": span("shown", "paste_call"),
        "paste_to_landed": span("paste_call", "landed"),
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


def load_note():
    one, five, _ = os.getloadavg()
    return f"load average {one:.2f} (1 min), {five:.2f} (5 min) on {os.cpu_count()} cores"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10, help="timed dictations")
    parser.add_argument("--warmup", type=int, default=1, help="untimed dictations first (at least one)")
    parser.add_argument("--seconds", type=float, default=1.5, help="length of each recording")
    parser.add_argument("--trace", action="store_true", help="print every run's page trace")
    options = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="sevanto-latency-")
    load_before = load_note()
    try:
        overhead, outside = wrapper_overhead_ms(scratch)
        bench = Bench(scratch, options.seconds)
        try:
            bench.start(max(1, options.warmup) + options.runs)
            expected = None
            for _ in range(max(1, options.warmup)):
                expected = bench.dictate()
            results = []
            for run in range(options.runs):
                moments, trace = bench.dictate(expected)
                parts, calls = analyse(moments, trace)
                results.append((parts, calls))
                print(f"run {run + 1}: {parts['figure']:.0f} ms without whisper-cli's {parts['whisper']:.0f} ms",
                      flush=True)
                if options.trace:
                    for entry in trace:
                        print(f"    {entry[0] - moments['pressed']:8.0f} {' '.join(str(v) for v in entry[1:])}")
        finally:
            bench.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    def row(title, key, indent=2):
        print(f"{' ' * indent}{title:<{58 - indent}}{cell([p[key] for p, _ in results])}")

    print()
    print(f"Dictation latency, toggle mode, {options.runs} dictations of {options.seconds:g} s "
          f"(after {max(1, options.warmup)} untimed), whisper-cli {bench.program}: median (min–max)")
    row("key release -> text landed, minus whisper-cli's run", "figure", 0)
    print(f"{'':<58}goal: under {GOAL_MS} ms, of which at most {PAINT_GOAL_MS} ms the paint wait")
    row("key release -> text landed, whole", "whole", 0)
    row("whisper-cli's own run (the wrapper's notes)", "whisper", 0)
    row("key press -> text landed, minus whisper-cli's run", "from_press", 0)
    print("the parts, from the press, which stops the recording in toggle mode (its event in the page):")
    row("key press -> transcribe_quorvel called", "press_to_transcribe")
    row("(-> clipboard_marker answered)", "press_to_marker", 4)
    row("(-> stop_native_recording answered)", "marker_to_stop", 4)
    row("(-> transcribe_quorvel called; recording encoded)", "stop_to_transcribe", 4)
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
    print(f"  the whisper-cli wrapper adds {overhead:.1f} ms to a run, {outside:.1f} ms of it outside its notes "
          "(in 'transcribe_quorvel called -> whisper-cli started' and 'ended -> answered')")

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
    print(f"machine: before {load_before}; after {load_note()}")


if __name__ == "__main__":
    main()
