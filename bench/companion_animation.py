#!/usr/bin/env python3
"""Frame rate and CPU cost of the companion's character animation, against its floor.

Shows the companion as the animated pet in the real application (sent the
snapshot the main window would send). The listening pet is measured twice:
still, and with a native recording running, so that the microphone's level
events (at most every 80 ms) move its level bars as they do while the user
speaks. For each animating state it records the
drawing and the attribute values its parts take over a few seconds, then
measures, in alternating rounds:
- Sevanto: the frames its companion view paints (counted where GTK draws the
  view, in the UI process; nothing runs in the page), the pixels a frame
  redraws (the area GTK clips that drawing to: what the page sent as
  changed), and the CPU of the whole process tree (application, web, network
  and sandbox processes; utime + stime from /proc, all threads), as % of one
  core;
- the floor: a bare WebKitGTK view of the same size (bench/bare_webview
  --page) replaying the same parts' recorded attributes at every animation
  frame, measured the same way. While it runs, Sevanto's companion shows the
  card, which does not animate.
Prints the medians, the ratio of the medians and the ratios of the
alternating pairs (median, IQR). Goal: Sevanto's CPU at most 1.2× the floor's.

    scripts/lib/with-test-services python3 bench/companion_animation.py [--rounds 5] [--seconds 5]

Needs a test build (SEVANTO_TEST_HOOKS); set SEVANTO_BIN to its executable,
SEVANTO_BARE_BIN to the bare view's.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import App  # noqa: E402
from companion_idle import cpu_between, move_pointer, thread_times  # noqa: E402
from startup import bare_executable, descendants, pair_ratios, stop  # noqa: E402
from road_audio import Microphone  # noqa: E402
from test_companion_view import snapshot, write_tone  # noqa: E402

ATTRIBUTES = ["transform", "opacity", "d", "fill", "rx"]

RECORD_SCRIPT = """
const attributes = %s;
const svg = document.querySelector('[data-part]').closest('svg');
const parts = [...svg.querySelectorAll('[data-part]')];
const frames = [];
await new Promise((resolve) => {
  const step = () => {
    frames.push(parts.map((part) => attributes.map((name) => part.getAttribute(name))));
    if (frames.length < %d) requestAnimationFrame(step); else resolve();
  };
  requestAnimationFrame(step);
});
const box = svg.getBoundingClientRect();
return { svg: svg.outerHTML, parts: parts.length, frames, left: box.left, top: box.top, width: box.width,
         height: box.height, background: getComputedStyle(document.body).backgroundColor };
"""

BARE_PAGE = """<!doctype html><html><head><meta charset="utf-8"><style>
html, body {{ margin: 0; overflow: hidden; background: {background}; }}
#drawing {{ position: absolute; left: {left}px; top: {top}px; width: {width}px; height: {height}px; }}
#drawing > svg {{ width: 100%; height: 100%; }}
</style></head><body><div id="drawing">{svg}</div><script>
const attributes = {attributes};
const frames = {frames};
const parts = [...document.querySelectorAll('#drawing [data-part]')];
let index = 0;
const step = () => {{
  const frame = frames[index++ % frames.length];
  parts.forEach((part, p) => attributes.forEach((name, a) => {{
    const value = frame[p][a];
    if (value === null) {{ if (part.hasAttribute(name)) part.removeAttribute(name); }}
    else if (part.getAttribute(name) !== value) part.setAttribute(name, value);
  }}));
  requestAnimationFrame(step);
}};
requestAnimationFrame(step);
</script></body></html>
"""


def show(app, value):
    app.eval("main", f"await window.__SEVANTO__.emitTo('companion', 'companion-state', {json.dumps(value)}); return true")


def measure_tree(root_pid, seconds, painted):
    """(frames per second, % of one core, pixels redrawn a frame or None) of the process tree under
    `root_pid` over `seconds`; `painted` answers the frames painted so far and their pixels (or None)."""
    pids = descendants(root_pid)
    (frames_before, pixels_before), cpu_before, wall_before = painted(), thread_times(pids), time.monotonic()
    time.sleep(seconds)
    (frames_after, pixels_after), cpu_after, wall_after = painted(), thread_times(pids), time.monotonic()
    wall = wall_after - wall_before
    frames = frames_after - frames_before
    pixels = None if pixels_before is None or frames == 0 else (pixels_after - pixels_before) / frames
    return frames / wall, 100.0 * cpu_between(cpu_before, cpu_after) / wall, pixels


class BareView:
    """The bare view replaying a recorded animation; its paint count comes in four times a second."""

    def __init__(self, page_path, width, height):
        self.painted = 0
        self.process = subprocess.Popen([bare_executable(), "--page", page_path, "--size", f"{width}x{height}"],
                                        stdout=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            fields = line.split()
            if fields and fields[0] == "painted":
                self.painted = int(fields[1])

    def close(self):
        stop(self.process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5, help="alternating rounds for each state")
    parser.add_argument("--seconds", type=float, default=5.0, help="length of each measurement")
    parser.add_argument("--settle", type=float, default=2.0, help="wait before measuring")
    parser.add_argument("--record-frames", type=int, default=240, help="animation frames recorded for the floor")
    options = parser.parse_args()

    move_pointer(1200, 760)
    card = snapshot("idle", mode="card")

    def listening():
        return snapshot("recording", recordingStartedAt=int(time.time() * 1000))

    # (name, snapshot, whether the microphone's level events flow meanwhile)
    states = [
        ("pet listening (animating)", listening, False),
        ("pet listening, with level events", listening, True),
        ("pet idle (idle sway)", lambda: snapshot("idle"), False),
    ]
    results = []
    with App() as app, tempfile.TemporaryDirectory(prefix="sevanto-bench-companion-") as folder:
        app.wait_loaded()
        app.wait_until(lambda: app.eval("companion", "return !!document.querySelector('.companion-shell')"),
                       what="the companion view")
        app.invoke("companion", "plugin:window|set_position", {"x": 400, "y": 300})
        app.invoke("companion", "plugin:window|show")
        app.wait_until(lambda: app.state()["windows"]["companion"]["visible"], what="the companion to show")

        def painted():
            window = app.state()["windows"]["companion"]
            return window["paintedFrames"], window["paintedPixels"]

        microphone = None

        def measure_recording(seconds):
            nonlocal microphone
            if microphone is None:  # a tone long enough for every round of this state
                tone = os.path.join(folder, "tone.raw")
                write_tone(tone, seconds=int(options.rounds * 2 * (options.seconds + options.settle) + 30))
                microphone = Microphone("sevanto_bench", tone, raw=True)
            status, started = app.invoke("main", "start_native_recording", {"deviceName": None})
            if status != "ok":
                raise RuntimeError(f"the native recording did not start: {started}")
            try:
                time.sleep(options.settle)
                return measure_tree(app.process.pid, seconds, painted)
            finally:
                app.invoke("main", "stop_native_recording")  # its answer, the WAV, is not needed

        def measure_state(name, value, with_levels):
            show(app, value())
            time.sleep(options.settle)
            recording = app.eval("companion", RECORD_SCRIPT % (json.dumps(ATTRIBUTES), options.record_frames),
                                 timeout=options.record_frames / 10 + 30)
            window = app.state()["windows"]["companion"]
            page_path = os.path.join(folder, "animation.html")
            with open(page_path, "w", encoding="utf-8") as f:
                f.write(BARE_PAGE.format(attributes=json.dumps(ATTRIBUTES), frames=json.dumps(recording["frames"]),
                                         **{k: recording[k] for k in ("svg", "left", "top", "width", "height",
                                                                      "background")}))
            ours, floor = [], []
            for round_number in range(options.rounds):
                for contender in (("sevanto", "bare") if round_number % 2 == 0 else ("bare", "sevanto")):
                    if contender == "sevanto":
                        show(app, value())
                        time.sleep(options.settle)
                        ours.append(measure_recording(options.seconds) if with_levels
                                    else measure_tree(app.process.pid, options.seconds, painted))
                    else:
                        show(app, card)
                        bare = BareView(page_path, window["width"], window["height"])
                        try:
                            time.sleep(options.settle)
                            floor.append(measure_tree(bare.process.pid, options.seconds,
                                                      lambda: (bare.painted, None)))
                        finally:
                            bare.close()
            results.append((name, recording["parts"], ours, floor))

        try:
            for name, value, with_levels in states:
                measure_state(name, value, with_levels)
        finally:
            if microphone is not None:
                microphone.close()

    def cell(values, unit):
        return f"{statistics.median(values):.1f} {unit} ({min(values):.1f}–{max(values):.1f})"

    print(f"The companion's animation against a bare WebKitGTK view replaying the same parts; {options.rounds} "
          f"alternating rounds of {options.seconds:.0f} s each: medians (range), ratio of the medians, and the "
          f"ratios of the pairs (median, IQR)")
    print(f"{'':<54}{'Sevanto':>24}{'bare':>24}{'ratio':>9}{'pairs':>20}")
    for name, parts, ours, floor in results:
        for title, index, unit in (("painted frames per second", 0, "fps"), ("CPU, % of one core", 1, "%")):
            mine, theirs = [m[index] for m in ours], [m[index] for m in floor]
            ratio = statistics.median(mine) / statistics.median(theirs)
            print(f"{name + ', ' + title:<54}{cell(mine, unit):>24}{cell(theirs, unit):>24}{ratio:>8.2f}×"
                  f"{pair_ratios(mine, theirs):>20}")
        redrawn = [m[2] for m in ours if m[2] is not None]
        area = f"; Sevanto redrew {statistics.median(redrawn):.0f} pixels a frame (median)" if redrawn else ""
        print(f"  ({parts} animated parts{area})")
    print("goal: CPU at most 1.2× the bare view's, at its frame rate")


if __name__ == "__main__":
    main()
