#!/usr/bin/env python3
"""Latency of one keystroke in a long live text, from the key to the paint.

The real application is started as a returning user on the dictation view;
its text area is given 100 KB of text (through the page, as an edit of the
user's would arrive), the caret is put at the end, and xdotool types single
letters on the X server. For each key the page notes when the key reached the
text area, when the edit came in, and when the frame after the edit was
painted (a task queued from the next animation frame runs once that frame is
done). The figure is the time from just before xdotool was started to that
paint; the part from the key's arrival in the page is printed too.

It prints the median, the spread (min–max, 90th percentile, standard
deviation) over the timed keys. Goal: under 50 ms.

    scripts/lib/with-test-services python3 bench/keystroke_latency.py [--keys 40] [--kilobytes 100]

Needs a test build (SEVANTO_TEST_HOOKS; set SEVANTO_BIN to another one).
"""
import argparse
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import SETTINGS_KEY, App  # noqa: E402
from test_lifecycle import xdotool  # noqa: E402
from test_main_window import click  # noqa: E402

GOAL_MS = 50
WARM_UP_KEYS = 5

FILL_SCRIPT = """
const area = document.querySelector('.live-text');
const sentence = 'Sevanto writes down what you say, and this line makes the live text long. ';
const text = sentence.repeat(Math.ceil(%d / sentence.length)).slice(0, %d);
const setValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
setValue.call(area, text);
area.dispatchEvent(new Event('input', { bubbles: true }));
return area.value.length;
"""

PROBE_SCRIPT = """
const area = document.querySelector('.live-text');
area.focus();
area.setSelectionRange(area.value.length, area.value.length);
window.__keyProbe = [];
area.addEventListener('keydown', () => window.__keyProbe.push({ key: Date.now() }), true);
area.addEventListener('input', () => {
  const entry = window.__keyProbe[window.__keyProbe.length - 1];
  entry.input = Date.now();
  requestAnimationFrame(() => setTimeout(() => { entry.painted = Date.now(); }, 0));
});
return true;
"""


def spread(values):
    ordered = sorted(values)
    p90 = ordered[min(len(ordered) - 1, int(round(0.9 * (len(ordered) - 1))))]
    return (f"median {statistics.median(values):.1f} ms (min {ordered[0]:.1f} – max {ordered[-1]:.1f}, "
            f"p90 {p90:.1f}, sd {statistics.pstdev(values):.1f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--keys", type=int, default=40)
    parser.add_argument("--kilobytes", type=int, default=100)
    parser.add_argument("--appearance", choices=("glass-light", "dark"), default=None,
                        help="the appearance to type in (default: the settings' default)")
    options = parser.parse_args()
    size = options.kilobytes * 1000

    with App(onboarded=True) as app:
        if options.appearance is not None:
            app.eval("main", f"""
                const key = {json.dumps(SETTINGS_KEY)};
                localStorage.setItem(key, JSON.stringify({{ ...JSON.parse(localStorage.getItem(key)),
                                                             appearanceMode: {json.dumps(options.appearance)} }}));
                setTimeout(() => location.reload(), 0);
                return true;""")
            time.sleep(1)
        app.wait_until(lambda: app.eval("main", "return document.querySelector('.live-text') !== null"),
                       what="the dictation view")
        length = app.eval("main", FILL_SCRIPT % (size, size))
        if length != size:
            raise RuntimeError(f"the live text holds {length} characters, not {size}")
        click(app, ".live-text")
        app.eval("main", PROBE_SCRIPT)
        from_key, from_page = [], []
        for index in range(WARM_UP_KEYS + options.keys):
            sent = time.time() * 1000
            xdotool("key", "a")
            entry = app.wait_until(lambda: (probe := app.eval("main", "return window.__keyProbe.at(-1) ?? null"))
                                   and probe.get("painted") and probe, timeout=10, interval=0.005,
                                   what="the painted key")
            if index >= WARM_UP_KEYS:
                from_key.append(entry["painted"] - sent)
                from_page.append(entry["painted"] - entry["key"])
            time.sleep(0.1)
        typed = app.eval("main", "return document.querySelector('.live-text').value.length") - size
        if typed != WARM_UP_KEYS + options.keys:
            raise RuntimeError(f"{typed} keys reached the text, not {WARM_UP_KEYS + options.keys}")

    appearance = options.appearance or "default appearance"
    print(f"keystroke in a {options.kilobytes} KB live text ({appearance}), key to paint, {options.keys} keys: "
          f"{spread(from_key)}")
    print(f"  from the key's arrival in the page: {spread(from_page)}")
    verdict = "met" if statistics.median(from_key) < GOAL_MS else "MISSED"
    print(f"goal under {GOAL_MS} ms: {verdict}")


if __name__ == "__main__":
    main()
