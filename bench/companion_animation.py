#!/usr/bin/env python3
"""Frame rate and CPU cost of the companion's character animation.

Shows the companion as the animated pet in the real application (sent the
snapshot the main window would send), then measures for each state:
- the frames per second its web view delivers to the page (requestAnimationFrame
  callbacks over the measurement, and the slowest 1 % of frame intervals);
- the CPU that the application process and its web processes spend meanwhile,
  as % of one core (utime + stime from /proc, all threads).
States: the pet listening (the character animating, its level bars drawn),
the pet idle (the idle sway and blinks), and the card idle (nothing animates).
Goal: a steady 60 fps and under 5 % of one core while animating.

    scripts/lib/with-test-services python3 bench/companion_animation.py [--seconds 10]

Needs a test build (SEVANTO_TEST_HOOKS); set SEVANTO_BIN to its executable.
"""
import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import App  # noqa: E402
from companion_idle import cpu_seconds, move_pointer  # noqa: E402
from startup import descendants  # noqa: E402
from test_companion_view import snapshot  # noqa: E402


def total_cpu(pids):
    total = 0.0
    for pid in pids:
        try:
            total += cpu_seconds(pid)
        except OSError:
            pass
    return total


FRAME_SCRIPT = """
const seconds = %f;
const intervals = [];
let last = null;
await new Promise((resolve) => {
  const started = performance.now();
  const frame = (now) => {
    if (last !== null) intervals.push(now - last);
    last = now;
    if (now - started < seconds * 1000) requestAnimationFrame(frame); else resolve();
  };
  requestAnimationFrame(frame);
});
intervals.sort((a, b) => a - b);
const mean = intervals.reduce((sum, value) => sum + value, 0) / intervals.length;
return { fps: 1000 / mean, frames: intervals.length, worst1: intervals[Math.floor(intervals.length * 0.99)], worst: intervals[intervals.length - 1] };
"""


def measure(app, seconds):
    # The application first, then its web and network processes (also those the sandbox launcher started).
    pids = descendants(app.process.pid)
    app_before, web_before = cpu_seconds(app.process.pid), total_cpu(pids[1:])
    wall_before = time.monotonic()
    frames = app.eval("companion", FRAME_SCRIPT % seconds, timeout=seconds + 30)
    wall = time.monotonic() - wall_before
    app_cpu = 100.0 * (cpu_seconds(app.process.pid) - app_before) / wall
    web_cpu = 100.0 * (total_cpu(pids[1:]) - web_before) / wall
    return frames, app_cpu, web_cpu


def show(app, value):
    app.eval("main", f"await window.__SEVANTO__.emitTo('companion', 'companion-state', {json.dumps(value)}); return true")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10.0, help="length of each measurement")
    parser.add_argument("--settle", type=float, default=2.0, help="wait before measuring")
    options = parser.parse_args()

    move_pointer(1200, 760)
    with App() as app:
        app.wait_loaded()
        app.wait_until(lambda: app.eval("companion", "return !!document.querySelector('.companion-shell')"),
                       what="the companion view")
        app.invoke("companion", "plugin:window|set_position", {"x": 400, "y": 300})
        app.invoke("companion", "plugin:window|show")
        states = [
            ("pet listening (animating)", snapshot("recording", recordingStartedAt=int(time.time() * 1000))),
            ("pet idle (idle sway)", snapshot("idle")),
            ("card idle (no animation)", snapshot("idle", mode="card")),
        ]
        results = []
        for name, value in states:
            show(app, value)
            time.sleep(options.settle)
            frames, app_cpu, web_cpu = measure(app, options.seconds)
            results.append((name, frames, app_cpu, web_cpu))
    for name, frames, app_cpu, web_cpu in results:
        print(f"{name:28s} {frames['fps']:5.1f} fps ({frames['frames']} frames, slowest 1 % {frames['worst1']:.1f} ms, "
              f"slowest {frames['worst']:.1f} ms) | CPU: app {app_cpu:.1f} %, web processes {web_cpu:.1f} %, "
              f"together {app_cpu + web_cpu:.1f} % of one core")
    print("goal: a steady 60 fps and under 5 % of one core while animating")


if __name__ == "__main__":
    main()
