#!/usr/bin/env python3
"""Round-trip time of a trivial command from the page to native code and back.

Calls `plugin:window|is_visible` (a main-thread command that reads one flag
of the window) and `data_locations` (a serial command that only reads the
environment) from the main window's page, one call at a time, and prints the
median, p90 and p99 of the single calls as measured in the page, against
the goal of 0.35 ms for the median.

    scripts/lib/with-test-services python3 bench/command_roundtrip.py
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import App  # noqa: E402

GOAL_MS = 0.35

# Each call is one sample where the page's clock is fine enough (its smallest
# step is printed); where it ticks coarsely, a sample is a batch's mean.
SCRIPT = """
let tick = Infinity;
for (let i = 0, last = performance.now(); i < 200000 && tick > 0.001; i++) {
  const now = performance.now();
  if (now > last) { tick = Math.min(tick, now - last); last = now; }
}
const batch = tick <= 0.02 ? 1 : 20;
const samples = [];
for (let i = 0; i < 200; i++) await window.__SEVANTO__.invoke(command, args);  // warm up
for (let i = 0; i < count / batch; i++) {
  const start = performance.now();
  for (let j = 0; j < batch; j++) await window.__SEVANTO__.invoke(command, args);
  samples.push((performance.now() - start) / batch);
}
samples.sort((a, b) => a - b);
const at = (p) => samples[Math.min(samples.length - 1, Math.floor(p * samples.length))];
return { tick, batch, p25: at(0.25), median: at(0.5), p75: at(0.75), p90: at(0.9), p99: at(0.99),
         max: samples[samples.length - 1] };
"""

COMMANDS = (("plugin:window|is_visible", {"label": "main"}), ("data_locations", {}))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calls", type=int, default=2000)
    options = parser.parse_args()
    with App() as app:
        app.wait_loaded()
        for command, args in COMMANDS:
            f = app.eval("main", f"const count = {options.calls}; const command = {json.dumps(command)}; "
                                 f"const args = {json.dumps(args)};" + SCRIPT, timeout=300)
            unit = "single calls" if f["batch"] == 1 else f"batch means of {f['batch']}"
            print(f"{command} round trip, {options.calls} calls ({unit}; page clock step {f['tick'] * 1000:.0f} us): "
                  f"median {f['median']:.3f} ms (IQR {f['p25']:.3f}-{f['p75']:.3f}), p90 {f['p90']:.3f} ms, "
                  f"p99 {f['p99']:.3f} ms, worst {f['max']:.3f} ms; goal median < {GOAL_MS} ms: "
                  f"{'met' if f['median'] < GOAL_MS else 'missed'} ({f['median'] / GOAL_MS:.2f}x)")
    print(f"machine load: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
