#!/usr/bin/env python3
"""Round-trip time of a trivial command from the page to native code and back.

Calls `data_locations` (a serial command that only reads the environment)
from the main window's page 1,000 times, one after the other, and prints the
median and percentiles measured in the page.

    scripts/lib/with-test-services python3 bench/command_roundtrip.py
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import App  # noqa: E402

SCRIPT = """
// The page's clock ticks in whole milliseconds, so calls are timed in batches
// of 20 and each batch's mean is one sample.
const batch = 20;
const samples = [];
const started = performance.now();
for (let i = 0; i < (count + 100) / batch; i++) {
  const start = performance.now();
  for (let j = 0; j < batch; j++) await window.__SEVANTO__.invoke(command);
  if (i >= 100 / batch) samples.push((performance.now() - start) / batch);  // the first 100 calls warm up
}
const total = performance.now() - started;
samples.sort((a, b) => a - b);
const at = (p) => samples[Math.min(samples.length - 1, Math.floor(p * samples.length))];
return { median: at(0.5), p90: at(0.9), max: samples[samples.length - 1], mean: total / (count + 100) };
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calls", type=int, default=1000)
    parser.add_argument("--command", default="data_locations")
    options = parser.parse_args()
    with App() as app:
        app.wait_loaded()
        figures = app.eval("main", f"const count = {options.calls}; const command = {options.command!r};" + SCRIPT,
                           timeout=120)
    print(f"{options.command} round trip over {options.calls} calls (batches of 20): "
          f"median {figures['median']:.3f} ms, p90 {figures['p90']:.3f} ms, worst batch {figures['max']:.3f} ms, "
          f"mean {figures['mean']:.3f} ms")


if __name__ == "__main__":
    main()
