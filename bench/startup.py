#!/usr/bin/env python3
"""Start-up time and memory of the real application.

Prints, over several warm starts of a test build under the current display:
the time from process start to the main page's load-finished, and the
resident memory (RSS and PSS) of all Sevanto processes (UI, web, network)
once both windows have loaded.

    scripts/lib/with-test-services python3 bench/startup.py [--runs N]
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import App  # noqa: E402


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def memory_kib(pid):
    """(name, rss, pss) in KiB, or None when the process is gone."""
    try:
        with open(f"/proc/{pid}/comm") as f:
            name = f.read().strip()
        with open(f"/proc/{pid}/smaps_rollup") as f:
            values = {line.split(":")[0]: int(line.split()[1]) for line in f if line.split()[-1] == "kB"}
        return name, values.get("Rss", 0), values.get("Pss", 0)
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=3.0, help="seconds to wait before reading memory")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="extra environment for the application (to compare settings)")
    options = parser.parse_args()
    extra_env = dict(item.split("=", 1) for item in options.env)

    home = tempfile.mkdtemp(prefix="sevanto-bench-")
    start_ms, memory = [], []
    for run in range(options.runs + 1):  # the first run only warms the caches
        with App(home=home, extra_env=extra_env) as app:
            windows = app.wait_loaded(labels=("main",))
            elapsed = windows["main"]["loadFinishedEpochMs"] - app.started_at * 1000
            app.wait_loaded()
            time.sleep(options.settle)
            processes = [m for m in (memory_kib(pid) for pid in descendants(app.process.pid)) if m]
        if run == 0:
            continue
        start_ms.append(elapsed)
        memory.append(processes)

    print(f"start to main load-finished, {options.runs} warm runs: "
          f"median {statistics.median(start_ms):.0f} ms, min {min(start_ms):.0f} ms, max {max(start_ms):.0f} ms")
    last = memory[-1]
    for name, rss, pss in last:
        print(f"  {name:<24} RSS {rss / 1024:7.1f} MiB   PSS {pss / 1024:7.1f} MiB")
    rss_totals = [sum(p[1] for p in run) / 1024 for run in memory]
    pss_totals = [sum(p[2] for p in run) / 1024 for run in memory]
    print(f"all processes ({len(last)}), both windows loaded: "
          f"RSS median {statistics.median(rss_totals):.0f} MiB, PSS median {statistics.median(pss_totals):.0f} MiB")


if __name__ == "__main__":
    main()
