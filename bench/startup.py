#!/usr/bin/env python3
"""Start-up time and memory of the real application against its floor.

Starts, in alternating warm runs under the current display, a test build of
Sevanto and a bare WebKitGTK window (bench/bare_webview: one view, a tiny page
from a custom scheme, the web-process sandbox on, hardware acceleration
"never" and compositing switched off as Sevanto switches it off), and prints
for both the medians, their ratio (Sevanto / bare), and the ratios of each
alternating pair (median and interquartile range) of:
  - process start to the main view's load-finished (WEBKIT_LOAD_FINISHED in
    the UI process; WebKit can report it before a page's module scripts have
    run, so it is not "page ready"),
  - process start to first painted content (the page's own
    first-contentful-paint entry),
  - the proportional memory (PSS) of all processes (UI, web, network) once
    every window has loaded and settled: both of Sevanto's windows, the bare
    one's single view;
  - for both, where the main page's time goes (medians): process start to
    the page's creation (its time origin), then from there the HTML received,
    the first script run (DOMContentLoaded), the load event done and first
    content;
  - the same processes' resident pages with each physical page counted once
    (the group's own footprint). PSS shrinks whenever another program maps
    the same libraries (other WebKit users on a shared machine); this does not.
    Reading page frames needs root.

    scripts/lib/with-test-services python3 bench/startup.py [--runs N]
"""
import argparse
import array
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import REPO, App  # noqa: E402

PAGE = os.sysconf("SC_PAGE_SIZE")
PFN_MASK = (1 << 55) - 1

# Kept in step with the script in bench/bare_webview/bare_webview.cpp.
FIRST_CONTENT_SCRIPT = """
const find = (entries) => entries.find((e) => e.name === 'first-contentful-paint');
const entry = find(performance.getEntriesByType('paint')) ?? await new Promise((resolve) => {
  new PerformanceObserver((list, observer) => {
    const found = find(list.getEntries());
    if (found) { observer.disconnect(); resolve(found); }
  }).observe({ type: 'paint', buffered: true });
});
return performance.timeOrigin + entry.startTime;
"""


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


def resident_frames(pid, into):
    """Adds the physical frame numbers of the process's resident pages to `into`."""
    ranges, current = [], None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            first = line.split(None, 1)[0]
            if not first.endswith(":"):
                current = [int(x, 16) for x in first.split("-")]
            elif first == "Rss:" and int(line.split()[1]) > 0:
                ranges.append(current)
    with open(f"/proc/{pid}/pagemap", "rb", buffering=0) as f:
        for start, end in ranges:
            f.seek(start // PAGE * 8)
            entries = array.array("Q")
            entries.frombytes(f.read((end - start) // PAGE * 8))
            into.update(e & PFN_MASK for e in entries if e >> 63)  # bit 63: present


def process_memory(root_pid):
    """(per-process (name, rss, pss) list, footprint in KiB or None)."""
    pids = descendants(root_pid)
    processes = [m for m in (memory_kib(pid) for pid in pids) if m]
    frames = set()
    try:
        for pid in pids:
            try:
                resident_frames(pid, frames)
            except FileNotFoundError:
                continue  # gone
    except PermissionError:
        return processes, None
    # Without CAP_SYS_ADMIN the kernel reports every frame number as 0.
    return processes, (len(frames) * PAGE // 1024 if len(frames) > 1 else None)


# Where the main page's own time goes: its milestones from its time origin.
PAGE_PHASES_SCRIPT = """
const navigation = performance.getEntriesByType('navigation')[0];
return { origin: performance.timeOrigin, html: navigation.responseEnd,
         scripts: navigation.domContentLoadedEventStart, loaded: navigation.loadEventEnd };
"""
PAGE_PHASES = (("page created", "origin"), ("HTML received", "html"), ("first script run", "scripts"),
               ("load event done", "loaded"), ("first content", "content"))


def run_sevanto(home, extra_env, settle=None):
    """Times one start; with `settle` (seconds) also reads memory after that pause."""
    with App(home=home, extra_env=extra_env) as app:
        started_ms = app.started_at * 1000
        windows = app.wait_loaded(labels=("main",))
        load_ms = windows["main"]["loadFinishedEpochMs"] - started_ms
        app.wait_loaded()
        content_epoch_ms = app.eval("main", FIRST_CONTENT_SCRIPT)
        content_ms = content_epoch_ms - started_ms
        phases = app.eval("main", PAGE_PHASES_SCRIPT)
        phases["content"] = content_epoch_ms - phases["origin"]
        phases["origin"] -= started_ms
        result = {"load": load_ms, "content": content_ms, "phases": phases}
        if settle is not None:
            time.sleep(settle)
            result["memory"], result["footprint"] = process_memory(app.process.pid)
        return result


def bare_executable():
    path = os.environ.get("SEVANTO_BARE_BIN") or os.path.join(REPO, "build", "test", "bench", "bare_webview",
                                                              "sevanto_bare_webview")
    if not os.access(path, os.X_OK):
        raise RuntimeError(f"no bare WebKitGTK window at {path}; build the bench targets or set SEVANTO_BARE_BIN")
    return path


def run_bare(home, extra_env, settle=None):
    """Times one start; with `settle` (seconds) also reads memory after that pause."""
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
    })
    env.update(extra_env)
    started_ms = time.time() * 1000
    process = subprocess.Popen([bare_executable()], env=env, stdout=subprocess.PIPE, text=True)
    try:
        times = {}
        while len(times) < 3:
            line = process.stdout.readline()
            if not line:
                raise RuntimeError(f"the bare window exited with {process.wait()} before reporting its times")
            name, *values = line.split()
            times[name] = [float(value) for value in values]
        phases = dict(zip(("origin", "html", "scripts", "loaded", "content"), times["page-phases"]))
        phases["origin"] -= started_ms
        result = {"load": times["load-finished"][0] - started_ms, "content": times["first-content"][0] - started_ms,
                  "phases": phases}
        if settle is not None:
            time.sleep(settle)
            result["memory"], result["footprint"] = process_memory(process.pid)
        return result
    finally:
        stop(process)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def pair_ratios(ours, floor):
    """The median and interquartile range of ours[i] / floor[i], the runs of one alternating round."""
    ratios = sorted(a / b for a, b in zip(ours, floor))
    if len(ratios) < 2:
        return f"{ratios[0]:.2f}×"
    low, _, high = statistics.quantiles(ratios, n=4)
    return f"{statistics.median(ratios):.2f}× ({low:.2f}–{high:.2f})"


def print_processes(title, memory):
    print(title)
    for name, rss, pss in memory:
        print(f"  {name:<24} RSS {rss / 1024:7.1f} MiB   PSS {pss / 1024:7.1f} MiB")


def alternate(contenders, runs, settle):
    """Runs each contender `runs` times after one warm-up round, alternating who goes first."""
    results = {name: [] for name in contenders}
    for run in range(runs + 1):
        order = list(contenders) if run % 2 == 0 else list(reversed(contenders))
        for name in order:
            result = contenders[name](settle)
            if run > 0:
                results[name].append(result)
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7, help="timed warm starts of each")
    parser.add_argument("--memory-runs", type=int, default=5, help="starts of each that read memory")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds to wait before reading memory")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="extra environment for Sevanto (to compare settings)")
    parser.add_argument("--bare-env", action="append", default=[], metavar="NAME=VALUE",
                        help="extra environment for the bare window")
    options = parser.parse_args()
    sevanto_env = dict(item.split("=", 1) for item in options.env)
    bare_env = dict(item.split("=", 1) for item in options.bare_env)

    sevanto_home = tempfile.mkdtemp(prefix="sevanto-bench-")
    bare_home = tempfile.mkdtemp(prefix="sevanto-bench-bare-")
    contenders = {
        "sevanto": lambda settle: run_sevanto(sevanto_home, sevanto_env, settle),
        "bare": lambda settle: run_bare(bare_home, bare_env, settle),
    }
    try:
        # Timed starts follow each other closely; a pause before every start
        # lets the machine idle and makes the figures scatter more.
        timed = alternate(contenders, options.runs, None)
        measured = alternate(contenders, options.memory_runs, options.settle)
    finally:
        shutil.rmtree(sevanto_home, ignore_errors=True)
        shutil.rmtree(bare_home, ignore_errors=True)

    def cell(values, unit):
        return f"{statistics.median(values):.0f} {unit} ({min(values):.0f}–{max(values):.0f})"

    def row(title, ours, floor, unit, goal):
        ratio = statistics.median(ours) / statistics.median(floor)
        print(f"{title:<26}{cell(ours, unit):>22}{cell(floor, unit):>22}{ratio:>8.2f}×"
              f"{pair_ratios(ours, floor):>20}{goal:>8}")

    print(f"Sevanto (both windows) against a bare WebKitGTK window (one view): medians (range), ratio of the\n"
          f"medians, and the ratios of the alternating pairs (median, IQR); {options.runs} timed starts of each,\n"
          f"{options.memory_runs} more for memory; load average {' '.join(f'{load:.2f}' for load in os.getloadavg())}")
    print(f"{'':<26}{'Sevanto':>22}{'bare':>22}{'ratio':>9}{'pairs':>20}{'goal':>8}")
    for title, key, goal in (("start to load-finished", "load", "≤ 0.9×"), ("start to first content", "content", "≤ 1.0×")):
        row(title, [r[key] for r in timed["sevanto"]], [r[key] for r in timed["bare"]], "ms", goal)
    row("PSS, all processes", *[[sum(p[2] for p in r["memory"]) / 1024 for r in measured[name]]
                                for name in ("sevanto", "bare")], "MiB", "≤ 1.10×")
    if all(r["footprint"] for name in measured for r in measured[name]):
        row("pages, each counted once", *[[r["footprint"] / 1024 for r in measured[name]]
                                          for name in ("sevanto", "bare")], "MiB", "≤ 1.10×")
    print("Where the page's time goes, medians (range): process start to the page's creation, then from there:")
    for name, title in (("sevanto", "Sevanto's main page"), ("bare", "the bare window's page")):
        print(f"  {title}:\n    " + "   ".join(f"{phase} {cell([r['phases'][key] for r in timed[name]], 'ms')}"
                                            for phase, key in PAGE_PHASES))
    print_processes("Sevanto's processes, last run:", measured["sevanto"][-1]["memory"])
    print_processes("the bare window's processes, last run:", measured["bare"][-1]["memory"])


if __name__ == "__main__":
    main()
