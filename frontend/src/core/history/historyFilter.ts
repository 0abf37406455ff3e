// Which history entries a search shows, and how texts are compared.
import type { LocalSession } from '../bridge/types/serviceTypes';

/** Canonical composition, so that a decomposed "Zoë" equals a composed one. */
const composed = (text: string) => text.normalize('NFC');

/** Trimmed and lower-cased by the locale's rules, for equality checks of user texts. */
export function normalizeForCompare(text: string): string {
  return composed(text).trim().toLocaleLowerCase();
}

/** "characters" for Chinese, Japanese and Korean, whose counts are of characters; else "words". */
export function countUnitLabel(language: string): 'characters' | 'words' {
  return language === 'zh' || language === 'ja' || language === 'ko' ? 'characters' : 'words';
}

const searchable = (text: string) => composed(text).toLowerCase();

// Entries are never changed in place: each one's searchable text is made once.
const haystacks = new WeakMap<LocalSession, string>();
function haystackOf(entry: LocalSession): string {
  let haystack = haystacks.get(entry);
  if (haystack === undefined) {
    haystack = searchable(`${entry.title} ${entry.mode} ${entry.language} ${entry.text}`);
    haystacks.set(entry, haystack);
  }
  return haystack;
}

/** The entries whose title, mode, language or final text contain the search text; order kept. */
export function filterSessions(entries: readonly LocalSession[], search: string): readonly LocalSession[] {
  const needle = searchable(search.trim());
  if (needle === '') return entries;
  return entries.filter((entry) => haystackOf(entry).includes(needle));
}
