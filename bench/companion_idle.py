#!/usr/bin/env python3
"""CPU use of the idle application while the companion is shown.

The companion's hit-test poller follows the pointer by X events and wakes
about once a second while it rests; this measures what the whole process tree
(the application and every process under it: web, network and sandbox
processes; the scheduler's run time of all their threads) spends
meanwhile, first with the pointer resting away from the companion, then
resting over it. Goal: at most 0.1 % of one core.

    scripts/lib/with-test-services python3 bench/companion_idle.py [--seconds 30]

Needs a test build (SEVANTO_TEST_HOOKS); set SEVANTO_BIN to its executable.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from device_pointer import move_pointer  # noqa: E402
from harness import App  # noqa: E402
from startup import descendants  # noqa: E402

COMPANION_AT = (400, 300)


def thread_times(pids):
    """{(pid, tid): CPU seconds} of every live thread of `pids`, from the
    scheduler's own nanosecond count: utime and stime come in 10 ms ticks,
    too coarse for a process that wakes for a fraction of a millisecond."""
    times = {}
    for pid in pids:
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue  # gone
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat", encoding="ascii") as f:
                    times[(pid, tid)] = int(f.read().split()[0]) / 1e9
            except OSError:
                pass  # the thread ended
    return times


def thread_switches(pids):
    """{(pid, tid): context switches} of every live thread of `pids`: how
    often each went to sleep or was put aside. Unlike CPU time, which a
    loaded virtual machine inflates, it barely moves with the load."""
    switches = {}
    for pid in pids:
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/status", encoding="ascii") as f:
                    switches[(pid, tid)] = sum(int(line.split()[1]) for line in f if "ctxt_switches" in line)
            except OSError:
                pass
    return switches


def cpu_between(before, after):
    """CPU seconds spent between two thread_times() samples by the threads
    alive at the second (a thread that ended in between is not counted)."""
    return sum(spent - before.get(thread, 0.0) for thread, spent in after.items())


def measure(pid, seconds):
    """% of one core that `pid` and every process under it spent over
    `seconds`, and their threads' wake-ups per second."""
    pids = descendants(pid)
    cpu_before, switches_before, wall_before = thread_times(pids), thread_switches(pids), time.monotonic()
    time.sleep(seconds)
    cpu_after, switches_after, wall_after = thread_times(pids), thread_switches(pids), time.monotonic()
    wall = wall_after - wall_before
    return 100.0 * cpu_between(cpu_before, cpu_after) / wall, cpu_between(switches_before, switches_after) / wall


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
    for where, (cpu, wakes) in (("away from it", away), ("over it", over)):
        print(f"companion shown, idle, pointer {where + ':':13} {cpu:.3f} % of one core, "
              f"{wakes:.1f} wake-ups/s, over {options.seconds:.0f} s")
    print("(the application and all its web, network and sandbox processes)")
    print("goal: at most 0.1 % of one core")
    print("load average (1, 5, 15 min): {:.2f} {:.2f} {:.2f}".format(*os.getloadavg()))


if __name__ == "__main__":
    main()
