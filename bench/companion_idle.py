#!/usr/bin/env python3
"""CPU use of the idle application while the companion is shown.

The companion's hit-test poller follows the pointer by X events and wakes
about once a second while it rests; this measures what the whole process tree
(the application and every process under it: web, network and sandbox
processes; utime + stime from /proc/<pid>/stat, all threads) spends
meanwhile, first with the pointer resting away from the companion, then
resting over it. Goal: at most 0.1 % of one core.

    scripts/lib/with-test-services python3 bench/companion_idle.py [--seconds 30]

Needs a test build (SEVANTO_TEST_HOOKS); set SEVANTO_BIN to its executable.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import App  # noqa: E402
from startup import descendants  # noqa: E402

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")
COMPANION_AT = (400, 300)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / TICKS_PER_SECOND


def tree_cpu_seconds(pids):
    total = 0.0
    for pid in pids:
        try:
            total += cpu_seconds(pid)
        except OSError:
            pass  # gone
    return total


def measure(pid, seconds):
    """% of one core that `pid` and every process under it spent over `seconds`."""
    pids = descendants(pid)
    cpu_before, wall_before = tree_cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    cpu_after, wall_after = tree_cpu_seconds(pids), time.monotonic()
    return 100.0 * (cpu_after - cpu_before) / (wall_after - wall_before)


def move_pointer(x, y):
    # Without "--sync": it waits for motion, which never comes when the pointer is there already.
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=30.0, help="length of each measurement")
    parser.add_argument("--settle", type=float, default=5.0, help="wait before measuring")
    options = parser.parse_args()

    move_pointer(1200, 760)
    with App() as app:
        app.wait_loaded()
        app.invoke("companion", "plugin:window|set_position", {"x": COMPANION_AT[0], "y": COMPANION_AT[1]})
        app.invoke("companion", "companion_set_hit_shapes",
                   {"shapes": [{"kind": "circle", "cx": 50, "cy": 52, "r": 40}], "solid": False})
        app.invoke("companion", "plugin:window|show")
        app.wait_until(lambda: app.state()["windows"]["companion"]["visible"], what="the companion to show")
        pid = app.process.pid
        time.sleep(options.settle)
        away = measure(pid, options.seconds)
        move_pointer(COMPANION_AT[0] + 50, COMPANION_AT[1] + 52)
        time.sleep(1.0)
        over = measure(pid, options.seconds)
    print(f"companion shown, idle, pointer away:      {away:.3f} % of one core over {options.seconds:.0f} s")
    print(f"companion shown, idle, pointer over it:   {over:.3f} % of one core over {options.seconds:.0f} s")
    print("(the application and all its web, network and sandbox processes)")
    print("goal: at most 0.1 % of one core")


if __name__ == "__main__":
    main()
