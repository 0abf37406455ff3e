import { describe, expect, it } from 'vitest';
import { entryExportFileName, historyExportFileName, sanitizeFileStem } from './exportFileNames';

describe('entryExportFileName', () => {
  it.each([
    ['session_abc_123', 'session_abc_123.md'],
    ['  ../con  ', 'con-session.md'],
    ['***', 'sevanto-session.md'],
    ['', 'sevanto-session.md'],
    ['a'.repeat(100), `${'a'.repeat(80)}.md`],
    ['session_1734400000000_k3j9x', 'session_1734400000000_k3j9x.md'],
    ['legacy-session-3', 'legacy-session-3.md'],
    ['Zoë-日本語-🎙️', 'Zo.md'],
    ['COM1', 'COM1-session.md'],
    ['lpt9', 'lpt9-session.md'],
    ['com0', 'com0.md'],
    ['nul.txt', 'nul.txt.md'],
    ['Aux', 'Aux-session.md'],
    ['console', 'console.md'],
    // The cut falls on a dash: it goes too.
    [`${'b'.repeat(79)}-tail`, `${'b'.repeat(79)}.md`],
  ])('%j -> %s', (id, name) => {
    expect(entryExportFileName({ id })).toBe(name);
  });
});

describe('sanitizeFileStem', () => {
  it.each([
    ['  a b  ', 'a-b'],
    ['a//b\\\\c', 'a-b-c'],
    ['--..x..--', 'x'],
    ['a---b', 'a-b'],
    ['a - b', 'a-b'],
    ['.hidden', 'hidden'],
    ['..', ''],
    ['名前', ''],
    ['e\u0301t\u00e9', 'e-t'],
    [`${'c'.repeat(78)}..d`, `${'c'.repeat(78)}`],
  ])('%j -> %j', (text, stem) => {
    expect(sanitizeFileStem(text)).toBe(stem);
  });
});

describe('historyExportFileName', () => {
  it.each([
    // 01:30 on 2 March in a zone two hours ahead of UTC is still 1 March in UTC.
    ['2025-03-02T01:30:00+02:00', 'sevanto-history-2025-03-01.md'],
    ['2025-03-01T23:30:00-05:00', 'sevanto-history-2025-03-02.md'],
    ['2025-12-31T23:59:59.999Z', 'sevanto-history-2025-12-31.md'],
  ])('%s -> %s', (time, name) => {
    expect(historyExportFileName(new Date(time))).toBe(name);
  });
});
