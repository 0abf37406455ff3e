#!/usr/bin/env python3
"""How fast the History view paints over a large history database.

Fills the real application's history file with 10,000 rows whose 100 newest
are 20-minute transcripts (about 25,000 characters each; the view lists the
newest 100), loads the main window again, then measures in the page:
- opening History: from the click on its navigation button to the first
  frame after it (goal: within 200 ms), over several openings;
- a search keystroke: from one more typed character to the frame after it
  (goal: p95 within 50 ms over 30 keystrokes);
- for reference, the same frame after changing only the top bar's heading
  text: what any change of layout in the window costs on this machine.

    scripts/lib/with-test-services python3 bench/history_view.py

Needs a test build (SEVANTO_TEST_HOOKS); set SEVANTO_BIN to its executable.
"""
import datetime
import os
import sqlite3
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import App  # noqa: E402

ROWS = 10_000
LONG_ROWS = 100
WORDS = ("the quarterly plan needs a second review before we send it to the whole team on friday "
         "and everyone should read the notes about latency budgets and the migration ").split()

FRAME = "await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));"

OPEN_SCRIPT = f"""
const samples = [];
for (let i = 0; i < runs; i++) {{
  document.querySelector(".nav-button[aria-label='Dictation']").click();
  {FRAME}
  const start = performance.now();
  document.querySelector(".nav-button[aria-label='History']").click();
  {FRAME}
  if (document.querySelectorAll('.session-item').length === 0) throw new Error('History showed no entries');
  samples.push(performance.now() - start);
}}
return samples;
"""

SEARCH_SCRIPT = f"""
const input = document.querySelector("input[aria-label='Search local history']");
const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
const samples = [];
const typed = 'quarterly plan needs a second review'.slice(0, 30);
let text = '';
for (const letter of typed) {{
  text += letter;
  const start = performance.now();
  setValue.call(input, text);
  input.dispatchEvent(new Event('input', {{ bubbles: true }}));
  {FRAME}
  samples.push(performance.now() - start);
}}
setValue.call(input, '');
input.dispatchEvent(new Event('input', {{ bubbles: true }}));
return samples;
"""


REFERENCE_SCRIPT = f"""
const heading = document.querySelector('.heading-block h1');
const before = heading.textContent;
const samples = [];
for (let i = 0; i < 30; i++) {{
  const start = performance.now();
  heading.textContent = before + ' '.repeat(i % 2) + '.';
  {FRAME}
  samples.push(performance.now() - start);
}}
heading.textContent = before;
return samples;
"""


def transcript(index, length):
    words, size, i = [], 0, index
    while size < length:
        word = WORDS[i % len(WORDS)]
        words.append(word)
        size += len(word) + 1
        i += 7
    return " ".join(words)[:length] + "."


def fill(db_path):
    now = datetime.datetime.now(datetime.timezone.utc)
    rows = []
    for n in range(ROWS):
        age = datetime.timedelta(minutes=n)
        created = (now - age).strftime("%Y-%m-%dT%H:%M:%S.000Z")
        long = n < LONG_ROWS
        text = transcript(n, 25_000 if long else 200)
        rows.append((f"session_bench_{n:05d}", f"Dictation {n}", "dictation", "en", "local-only", "local-whisper",
                     created, 1200 if long else 10, len(text.split()), text if long else None, text))
    with sqlite3.connect(db_path) as db:
        db.executemany("insert into sessions (id, title, mode, language, privacy_mode, provider, created_at, "
                       "duration_seconds, word_count, raw_text, text) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)


def percentile(samples, p):
    ordered = sorted(samples)
    return ordered[min(len(ordered) - 1, int(p * len(ordered)))]


def main():
    with App(onboarded=True) as app:
        fill(os.path.join(app.env["XDG_DATA_HOME"], "Sevanto", "local.sqlite3"))
        app.finish_onboarding()  # loads the page again, which reads the list
        count = app.eval("main", "return (await window.__SEVANTO__.invoke('list_sessions')).length")
        opening = app.eval("main", "const runs = 10;" + OPEN_SCRIPT, timeout=120)
        search = app.eval("main", SEARCH_SCRIPT, timeout=120)
        reference = app.eval("main", REFERENCE_SCRIPT, timeout=120)
    print(f"History database: {ROWS} rows, the newest {LONG_ROWS} about 25,000 characters; the view lists {count}")
    print(f"Opening History to its first frame ({len(opening)} runs): first {opening[0]:.1f} ms, "
          f"median {percentile(opening, 0.5):.1f} ms, worst {max(opening):.1f} ms (goal 200 ms)")
    print(f"Search keystroke to its frame ({len(search)} keystrokes): median {percentile(search, 0.5):.1f} ms, "
          f"p95 {percentile(search, 0.95):.1f} ms, worst {max(search):.1f} ms (goal p95 50 ms)")
    print(f"Reference, the heading's text changed to its frame ({len(reference)} times): "
          f"median {percentile(reference, 0.5):.1f} ms, p95 {percentile(reference, 0.95):.1f} ms")


if __name__ == "__main__":
    main()
