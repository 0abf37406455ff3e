#!/usr/bin/env python3
"""Memory over a day of dictation: each process's low point every 20 dictations.

Runs many dictations in the real application the way bench/dictation_latency.py
does (toggle mode, a PulseAudio virtual microphone, the shipped whisper-cli
with an echo model, the text pasted into another process) and, after each,
reads the memory of every process of the application's tree: the UI process
and the WebKit web and network processes. Memory of a garbage-collected page
rises and falls; the low point of each block of 20 dictations is what stays.
The page's element count is printed alongside.

Two figures per process: its private memory (pages no other process maps),
which is what the process itself holds, and its proportional set size (PSS).
PSS also moves when other programs that map the same libraries start or end
(other WebKit applications on the machine), by several MiB at once, so the
goal is judged on private memory.

Also printed: which objects of the measured dictations are still reachable
after the run: the native commands' arguments and answers (a recording's bytes
come as one) and the recordings the recorder hands over. Each is registered
with a FinalizationRegistry as it passes; at the end the page makes garbage
until the collector has run, and the count of each kind not yet collected is
read. A page that keeps something of every dictation shows it there, whatever
the noise of the memory figures.

Each process's private memory at the low points is also split by mapping
(/proc/<pid>/smaps): glibc malloc, the other anonymous memory (libpas, which
holds JavaScript objects and most of WebKit's own allocations), JavaScriptCore's
reserved regions and JIT code, thread stacks, shared memory (paint buffers),
and mapped files. That shows which allocator a growth comes from. A library's
pages count as private while no other process maps them, so that part moves
when other WebKit programs on the machine start or end.

The CPU time each process used per dictation is printed too: a collector that
works harder to keep memory down shows there.

Goal: every process's private memory grows by under 10 MiB from the low point
of dictations 21-40 to that of the last block (the first 20 warm the caches
up).

    scripts/lib/with-test-services python3 bench/dictation_memory.py [--dictations 200] [--seconds 1.5]
"""
import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dictation_latency import Bench, load_note  # noqa: E402
from startup import descendants, memory_kib  # noqa: E402

BLOCK = 20
GOAL_MIB = 10
MAX_FAILED = 5  # dictations that may fail before the run ends
# The tools the benchmark runs and WebKit's sandbox helpers.
IGNORED = ("whisper-cli", "xdotool", "bash", "bwrap", "xdg-dbus-proxy")

# Registers every argument and answer object of a native command call, and
# every finished recording the recorder hands over, with a
# FinalizationRegistry, counted per kind.
TRACK_SCRIPT = """
const { core } = window.__SEVANTO_TEST_HOOKS__;
const made = new Map();
const live = new Map();
const registry = new FinalizationRegistry((name) => live.set(name, live.get(name) - 1));
const note = (name, value) => {
  if (value === null || typeof value !== 'object') return;
  registry.register(value, name);
  made.set(name, (made.get(name) ?? 0) + 1);
  live.set(name, (live.get(name) ?? 0) + 1);
};
const invoke = core.bridge.invoke.bind(core.bridge);
core.bridge.invoke = async (command, args) => {
  note(`${command} arguments`, args);
  const answer = await invoke(command, args);
  note(`${command} answer`, answer);
  return answer;
};
const startRecorder = core.startRecorder;
core.startRecorder = async (options) => {
  const handle = await startRecorder(options);
  const stop = handle.stop.bind(handle);
  handle.stop = async () => {
    const recording = await stop();
    note('recording', recording);
    return recording;
  };
  return handle;
};
window.__sevantoReachable = { made, live };
return true;
"""

# Makes garbage until the collector has run and its finalizers have had time.
REACHABLE_SCRIPT = """
for (let round = 0; round < 40; round++) {
  let garbage = [];
  for (let i = 0; i < 20000; i++) garbage.push({ i, text: `garbage ${i}`, pair: [i, i] });
  garbage = null;
  await new Promise((resolve) => setTimeout(resolve, 25));
}
const { made, live } = window.__sevantoReachable;
return [...made.keys()].sort().map((name) => [name, made.get(name), live.get(name)]);
"""


ARENA = 64 << 20  # glibc's malloc arenas: heaps of 64 MiB, each aligned to its size
GUARD_MAX = 64 << 10  # the widest guard page below a thread's stack
RESERVATION = 1 << 30  # JavaScriptCore's reserved regions (array buffers, structures) are larger
# The parts of a process's private memory, in the order printed.
PARTS = ("malloc", "JS/WebKit heap", "JS reserved", "JIT code", "stacks", "shared memory", "libraries",
         "other files")
PART_NOTES = {
    "malloc": "glibc malloc: [heap] and the 64 MiB-aligned arenas of other threads",
    "JS/WebKit heap": "other anonymous memory: libpas (JS objects, WebKit's own allocations), "
                      "malloc's large blocks",
    "JS reserved": "anonymous memory in regions of 1 GiB or more (array buffer contents, structures)",
    "JIT code": "executable anonymous memory",
    "stacks": "thread stacks",
    "shared memory": "memfd, /dev/shm and SysV mappings: paint buffers and other shared buffers",
    "libraries": "private pages of mapped .so files (relocations, touched code)",
    "other files": "other mapped files: fonts, caches",
}


def mappings(pid):
    """[(start, end, perms, path, private KiB)] from /proc/<pid>/smaps, or None when the process is gone."""
    found = []
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                first = line.split(None, 1)[0]
                if not first.endswith(":"):
                    fields = line.split(None, 5)
                    start, end = (int(x, 16) for x in fields[0].split("-"))
                    found.append([start, end, fields[1], fields[5].strip() if len(fields) > 5 else "", 0])
                elif first in ("Private_Clean:", "Private_Dirty:"):
                    found[-1][4] += int(line.split()[1])
    except OSError:
        return None
    return found


def part(maps, index):
    """Which of PARTS the mapping at `index` belongs to."""
    start, end, perms, path, _ = maps[index]
    before = maps[index - 1] if index > 0 and maps[index - 1][1] == start and not maps[index - 1][3] else None
    after = maps[index + 1] if index + 1 < len(maps) and maps[index + 1][0] == end and not maps[index + 1][3] else None
    if path == "[heap]":
        return "malloc"
    if path.startswith("[stack"):
        return "stacks"
    if perms[3] == "s" or path.startswith(("/memfd:", "/dev/shm/", "SYSV")):
        return "shared memory"
    if path and not path.startswith("["):
        return "libraries" if ".so" in os.path.basename(path) else "other files"
    if path:
        return "other files"  # [vdso], [vvar] and the like: nothing private
    if "x" in perms:
        return "JIT code"
    if end - start >= RESERVATION:
        return "JS reserved"
    if before is not None and before[2].startswith("---") and before[1] - before[0] <= GUARD_MAX:
        return "stacks"
    # An arena's heap starts on its alignment and what it has not grown into
    # yet is kept inaccessible up to the next one. The kernel merges a heap's
    # used part with an adjacent one (another arena's full heap).
    if (start % ARENA == 0 and end % ARENA == 0) or (
            after is not None and after[2].startswith("---") and after[1] % ARENA == 0):
        return "malloc"
    return "JS/WebKit heap"


def split_kib(maps):
    """{part: private KiB} of a process's mappings."""
    totals = dict.fromkeys(PARTS, 0)
    for index, mapping in enumerate(maps):
        totals[part(maps, index)] += mapping[4]
    return totals


def cpu_seconds(pid):
    """User and system CPU time the process has used, or None when it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return None


def sample(root):
    """{(pid, name): (private KiB, pss KiB, {part: private KiB}, CPU s)} of the application's processes."""
    found = {}
    for pid in descendants(root):
        memory, maps, cpu = memory_kib(pid), mappings(pid), cpu_seconds(pid)
        if memory is not None and maps is not None and cpu is not None and memory[0] not in IGNORED:
            split = split_kib(maps)
            found[(pid, memory[0])] = (sum(split.values()), memory[2], split, cpu)
    return found


def print_split(key, blocks):
    """The process's private memory by part at the low point of each block, and each part's growth."""
    lows = []
    for block in blocks:
        values = [s[key] for s in block if key in s]
        lows.append(min(values, key=lambda v: v[0])[2] if values else None)
    print(f"{key[1]} {key[0]}: private memory by part at each block's low point (MiB)")
    print(f"{'dictations':<14}" + "".join(f"{name:>15}" for name in PARTS))
    for number, low in enumerate(lows):
        line = f"{number * BLOCK + 1:>4}-{number * BLOCK + len(blocks[number]):<9}"
        print(line + "".join(f"{low[name] / 1024:15.1f}" if low else f"{'—':>15}" for name in PARTS))
    if len(lows) >= 3 and lows[1] is not None and lows[-1] is not None:
        print(f"{'growth':<14}" + "".join(f"{(lows[-1][name] - lows[1][name]) / 1024:+15.1f}" for name in PARTS))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dictations", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=1.5, help="length of each recording")
    options = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="sevanto-memory-")
    load_before = load_note()
    samples, elements, reachable = [], [], []
    failed = 0
    try:
        bench = Bench(scratch, options.seconds)
        try:
            bench.start(options.dictations + 1)
            expected = bench.dictate()
            bench.eval(TRACK_SCRIPT)
            for index in range(options.dictations):
                try:
                    bench.dictate(expected)
                except RuntimeError as error:
                    # A heavily loaded machine can starve the virtual
                    # microphone now and then; that does not end a long run.
                    failed += 1
                    print(f"dictation {index + 1} failed: {error}", flush=True)
                    if failed > MAX_FAILED:
                        raise
                samples.append(sample(bench.app.process.pid))
                if index % BLOCK == BLOCK - 1:
                    elements.append(bench.eval("return document.getElementsByTagName('*').length"))
                    print(f"{index + 1} dictations", flush=True)
            reachable = bench.eval(REACHABLE_SCRIPT)
        finally:
            bench.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    blocks = [samples[i:i + BLOCK] for i in range(0, len(samples), BLOCK)]
    processes = sorted({key for block in blocks for s in block for key in s}, key=lambda key: key[0])
    print()
    print(f"Memory over {len(samples)} dictations of {options.seconds:g} s: each process's lowest private memory "
          f"and lowest PSS in each block of {BLOCK} (MiB)")
    header = f"{'dictations':<14}" + "".join(f"{name[:15] + ' ' + str(pid):>26}" for pid, name in processes)
    print(header + f"{'page elements':>16}")
    print(f"{'':<14}" + f"{'private      PSS':>26}" * len(processes))
    lows = {key: [] for key in processes}
    for number, block in enumerate(blocks):
        line = f"{number * BLOCK + 1:>4}-{number * BLOCK + len(block):<9}"
        for key in processes:
            values = [s[key] for s in block if key in s]
            low = tuple(min(v[i] for v in values) / 1024 for i in range(2)) if values else None
            lows[key].append(low)
            line += f"{low[0]:17.1f}{low[1]:9.1f}" if low is not None else f"{'—':>26}"
        print(line + (f"{elements[number]:16d}" if number < len(elements) else ""))
    print(f"growth from dictations {BLOCK + 1}-{2 * BLOCK} to the last block; goal: private memory under "
          f"{GOAL_MIB} MiB each")
    for key in processes:
        values = lows[key]
        if len(values) >= 3 and values[1] is not None and values[-1] is not None:
            growth, pss_growth = (values[-1][i] - values[1][i] for i in range(2))
            verdict = "met" if growth < GOAL_MIB else "missed"
            print(f"  {key[1]} {key[0]}: private {growth:+.1f} MiB ({verdict}), "
                  f"{growth * 1024 / (BLOCK * (len(values) - 2)):.0f} KiB per dictation; PSS {pss_growth:+.1f} MiB")
    print("CPU time per dictation from the first to the last (collections included)")
    for key in processes:
        cpus = [s[key][3] for s in samples if key in s]
        if len(cpus) >= 2:
            print(f"  {key[1]} {key[0]}: {(cpus[-1] - cpus[0]) * 1000 / (len(cpus) - 1):.0f} ms")
    for key in processes:
        print_split(key, blocks)
    print("parts:")
    for name in PARTS:
        print(f"  {name + ':':<16}{PART_NOTES[name]}")
    print("objects of the measured dictations: made, and still reachable at the end "
          "(the window keeps its latest engine status)")
    for name, made, live in reachable:
        print(f"  {name:<50}{made:6d}{live:6d}")
    if failed:
        print(f"{failed} of the dictations failed (their memory is counted like the others')")
    print(f"machine: before {load_before}; after {load_note()}")


if __name__ == "__main__":
    main()
