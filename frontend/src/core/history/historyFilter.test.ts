import { describe, expect, it } from 'vitest';
import type { LocalSession } from '../bridge/types/serviceTypes';
import { countUnitLabel, filterSessions, normalizeForCompare } from './historyFilter';

const base: LocalSession = {
  id: '',
  title: '',
  mode: 'dictation',
  language: 'en',
  privacyMode: 'local-only',
  provider: 'local',
  createdAt: '2025-01-02T03:04:05.678Z',
  durationSeconds: 1,
  wordCount: 1,
  rawText: null,
  text: '',
};

const entries: LocalSession[] = [
  { ...base, id: 'a', title: 'Weekly MESSAGE', text: 'hello' },
  { ...base, id: 'b', mode: 'message', text: 'other' },
  { ...base, id: 'c', language: 'ja', text: '会議のメモ' },
  { ...base, id: 'd', text: 'Call Zo\u00eb tomorrow', rawText: 'rawonlyword', provider: 'providerword' },
  { ...base, id: 'e', title: 'Notes', privacyMode: 'nimbrel', createdAt: '2031-07-07' },
];

const ids = (search: string) => filterSessions(entries, search).map((entry) => entry.id);

describe('filterSessions', () => {
  it.each([
    ['', ['a', 'b', 'c', 'd', 'e']],
    ['   ', ['a', 'b', 'c', 'd', 'e']],
    ['message', ['a', 'b']],
    ['  MeSsAgE ', ['a', 'b']],
    ['ja', ['c']],
    ['会議', ['c']],
    // Text, title, mode, language joined by blanks: a search across the seam matches.
    ['message en', ['b']],
    ['rawonlyword', []],
    ['providerword', []],
    ['nimbrel', []],
    ['2031', []],
    // A decomposed search finds a composed text.
    ['zoe\u0308', ['d']],
    ['ZOË', ['d']],
  ])('%j shows %j', (search, shown) => {
    expect(ids(search)).toEqual(shown);
  });

  it('hands back the list itself when nothing is searched', () => {
    expect(filterSessions(entries, ' ')).toBe(entries);
  });
});

describe('normalizeForCompare and countUnitLabel', () => {
  it.each([
    ['  Kubectl ', 'kubectl'],
    ['Zoe\u0308', 'zo\u00eb'],
    ['\tSUPABASE\n', 'supabase'],
  ])('normalizeForCompare(%j) = %j', (text, normal) => {
    expect(normalizeForCompare(text)).toBe(normal);
  });

  it.each([
    ['zh', 'characters'],
    ['ja', 'characters'],
    ['ko', 'characters'],
    ['en', 'words'],
    ['zh-TW', 'words'],
    ['', 'words'],
  ])('countUnitLabel(%j) = %s', (language, unit) => {
    expect(countUnitLabel(language)).toBe(unit);
  });
});
