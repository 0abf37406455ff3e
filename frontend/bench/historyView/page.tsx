// The history view alone, in the main window's frame, over 10,000 entries
// whose 100 newest are 20-minute transcripts. historyViewPreview.bench.ts
// drives it through `window.historyBench`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { flushSync } from 'react-dom';
import { HistoryView } from '../../src/app/history/HistoryView';
import type { LocalSession } from '../../src/core/bridge/types/serviceTypes';
import { en } from '../../src/core/texts/locales/en';
import '../../src/styles/index.css';

const kEntries = 10_000;
const kLongEntries = 100;
const kWords = ('the quarterly plan needs a second review before we send it to the whole team on friday ' +
  'and everyone should read the notes about latency budgets and the migration').split(' ');

function transcript(index: number, length: number): string {
  const words: string[] = [];
  let size = 0;
  for (let i = index; size < length; i += 7) {
    const word = kWords[i % kWords.length]!;
    words.push(word);
    size += word.length + 1;
  }
  return `${words.join(' ').slice(0, length)}.`;
}

const entries: LocalSession[] = Array.from({ length: kEntries }, (_, n) => {
  const text = transcript(n, n < kLongEntries ? 25_000 : 200);
  return {
    id: `session_bench_${n}`, title: `Dictation ${n}`, mode: 'dictation', language: 'en', privacyMode: 'local-only',
    provider: 'local-whisper', createdAt: new Date(Date.UTC(2025, 0, 1) - n * 60_000).toISOString(),
    durationSeconds: n < kLongEntries ? 1200 : 10, wordCount: text.split(' ').length, rawText: null, text,
  };
});

const nothing = () => undefined;
let setSearch: (text: string) => void = nothing;

function Bench() {
  const [search, changeSearch] = useState('');
  setSearch = changeSearch;
  return (
    <main className="app-shell" data-appearance="glass-light">
      <nav className="sidebar" />
      <section className="workspace workspace--history">
        <HistoryView texts={en.historyView} history={entries} search={search} operation="" historyOff={null} exportNotice={null}
          downloadTextFile={nothing} now={() => Date.now()} onSearchChange={changeSearch} onClear={nothing}
          onDelete={nothing} onCopy={nothing} onPaste={nothing} onShowInFolder={nothing} />
      </section>
    </main>
  );
}

const frame = () => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0)));
const root = createRoot(document.getElementById('root')!);

declare global {
  interface Window {
    historyBench: { entries: number; open(): Promise<number>; close(): Promise<void>; type(text: string): Promise<number> };
  }
}

window.historyBench = {
  entries: kEntries,
  /** From the render of the view to the frame after it, in ms. */
  async open() {
    const start = performance.now();
    flushSync(() => root.render(<Bench />));
    await frame();
    if (document.querySelector('.session-item') === null) throw new Error('the view showed no entries');
    return performance.now() - start;
  },
  async close() {
    root.render(null);
    await frame();
  },
  /** From a new search text to the frame after it, in ms. */
  async type(text: string) {
    const start = performance.now();
    setSearch(text);
    await frame();
    return performance.now() - start;
  },
};
