#!/usr/bin/env python3
"""Memory over a day of dictation: each process's low point every 20 dictations.

Runs many dictations in the real application the way bench/dictation_latency.py
does (toggle mode, a PulseAudio virtual microphone, the shipped whisper-cli
with an echo model, the text pasted into another process) and, after each,
reads the proportional set size (PSS) of every process of the application's
tree: the UI process and the WebKit web and network processes. Memory of a
garbage-collected page rises and falls; the low point of each block of 20
dictations is what stays. The page's element count is printed alongside.

Goal: every process grows by under 10 MiB from the low point of dictations
21-40 to that of the last block (the first 20 warm the caches up).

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


def sample(root):
    """{(pid, name): pss KiB} of the application's processes."""
    found = {}
    for pid in descendants(root):
        memory = memory_kib(pid)
        if memory is not None and memory[0] not in ("whisper-cli", "xdotool", "bash"):
            found[(pid, memory[0])] = memory[2]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dictations", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=1.5, help="length of each recording")
    options = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="sevanto-memory-")
    load_before = load_note()
    samples, elements = [], []
    try:
        bench = Bench(scratch, options.seconds)
        try:
            bench.start(options.dictations + 1)
            expected = bench.dictate()
            for index in range(options.dictations):
                bench.dictate(expected)
                samples.append(sample(bench.app.process.pid))
                if index % BLOCK == BLOCK - 1:
                    elements.append(bench.eval("return document.getElementsByTagName('*').length"))
                    print(f"{index + 1} dictations", flush=True)
        finally:
            bench.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    blocks = [samples[i:i + BLOCK] for i in range(0, len(samples), BLOCK)]
    processes = sorted({key for block in blocks for s in block for key in s}, key=lambda key: key[0])
    print()
    print(f"Memory over {len(samples)} dictations of {options.seconds:g} s: each process's lowest PSS "
          f"in each block of {BLOCK} (MiB)")
    header = f"{'dictations':<14}" + "".join(f"{name[:15] + ' ' + str(pid):>24}" for pid, name in processes)
    print(header + f"{'page elements':>16}")
    lows = {key: [] for key in processes}
    for number, block in enumerate(blocks):
        line = f"{number * BLOCK + 1:>4}-{number * BLOCK + len(block):<9}"
        for key in processes:
            values = [s[key] for s in block if key in s]
            low = min(values) / 1024 if values else None
            lows[key].append(low)
            line += f"{low:24.1f}" if low is not None else f"{'—':>24}"
        print(line + (f"{elements[number]:16d}" if number < len(elements) else ""))
    print(f"growth from dictations {BLOCK + 1}-{2 * BLOCK} to the last block; goal: under {GOAL_MIB} MiB each")
    for key in processes:
        values = lows[key]
        if len(values) >= 3 and values[1] is not None and values[-1] is not None:
            growth = values[-1] - values[1]
            verdict = "met" if growth < GOAL_MIB else "missed"
            print(f"  {key[1]} {key[0]}: {growth:+.1f} MiB ({verdict}), "
                  f"{growth * 1024 / (BLOCK * (len(values) - 2)):.0f} KiB per dictation")
    print(f"machine: before {load_before}; after {load_note()}")


if __name__ == "__main__":
    main()
