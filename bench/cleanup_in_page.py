#!/usr/bin/env python3
"""Clean-up of a long dictation inside the app's own page engine.

Runs the page's clean-up (through the test build's hook) on a 3,000-word
English text strewn with spoken commands, fillers, 50 dictionary terms and
20 snippet triggers, and prints the median time per clean-up with its spread
against the goal of 5 ms.

    scripts/lib/with-test-services python3 bench/cleanup_in_page.py
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import App  # noqa: E402

GOAL_MS = 5.0

WORKLOAD = """
const words = ['the', 'we', 'should', 'ship', 'release', 'today', 'because', 'team', 'said', 'that', 'it', 'is',
  'ready', 'i', 'think', 'review', 'build', 'server', 'customer', 'meeting', 'tomorrow', 'morning', 'notes', 'draft'];
const spoken = ['comma', 'period', 'new line', 'question mark', 'um', 'uh', 'you know', 'kind of', 'i mean'];
const dictionary = Array.from({ length: 50 },
  (_, i) => ['GitHub', 'Kubernetes', 'PostgreSQL', 'TypeScript', 'macOS'][i % 5] + (i < 5 ? '' : String(i)));
const snippets = Array.from({ length: 20 }, (_, i) => ({ trigger: `snip${i}`, replacement: `expanded text number ${i}` }));
let state = 11;
const random = () => { state = (state * 1103515245 + 12345) % 2 ** 31; return state / 2 ** 31; };
const pick = (items) => items[Math.floor(random() * items.length)];
const parts = [];
for (let i = 0; i < 3000; i++) {
  const roll = random();
  if (roll < 0.06) parts.push(pick(spoken));
  else if (roll < 0.09) parts.push(pick(dictionary).toLowerCase());
  else if (roll < 0.1) parts.push(pick(snippets).trigger);
  else parts.push(pick(words));
}
const text = parts.join(' ');
const options = { language: 'en', dictionary, snippets };
"""

SCRIPT = """
// The page's clock ticks coarsely: each sample is the mean of a batch.
const clean = window.__SEVANTO_TEST_HOOKS__.cleanUpTranscript;
for (let i = 0; i < 20; i++) clean(text, options);  // warm up
const samples = [];
for (let i = 0; i < rounds; i++) {
  const start = performance.now();
  for (let j = 0; j < batch; j++) clean(text, options);
  samples.push((performance.now() - start) / batch);
}
samples.sort((a, b) => a - b);
const at = (p) => samples[Math.min(samples.length - 1, Math.floor(p * samples.length))];
return { words: text.split(/\\s+/).length, p25: at(0.25), median: at(0.5), p75: at(0.75), p90: at(0.9),
         min: samples[0], max: samples[samples.length - 1] };
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=60)
    parser.add_argument("--batch", type=int, default=10)
    options = parser.parse_args()
    with App() as app:
        app.wait_loaded()
        app.wait_test_hooks(("main",))
        f = app.eval("main", WORKLOAD + f"const rounds = {options.rounds}; const batch = {options.batch};" + SCRIPT,
                     timeout=300)
    print(f"clean-up of {f['words']} words, 50 dictionary terms, 20 snippets, in the page "
          f"({options.rounds} batches of {options.batch}):")
    print(f"  median {f['median']:.2f} ms (IQR {f['p25']:.2f}-{f['p75']:.2f}, p90 {f['p90']:.2f}, "
          f"min {f['min']:.2f}, max {f['max']:.2f})")
    print(f"  goal < {GOAL_MS:.0f} ms: {'met' if f['median'] < GOAL_MS else 'missed'} "
          f"(median {f['median'] / GOAL_MS:.2f}x the goal)")
    print(f"  machine load: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
