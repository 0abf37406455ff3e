// Adding to and removing from the dictionary and the snippets: an entry goes
// in front unless one of the same language already has that value.
import { resolveLanguage } from '../cleanup/guessLanguage';
import type { SpeechLanguage } from '../cleanup/dictationLanguages';
import { makeId } from '../dictation/makeId';
import type { DictionaryTerm, Snippet } from '../settings/settingsRecord';

export interface EntryStamp {
  readonly now: number;
  readonly random?: () => number;
}

// Compared by the entry language's own case rules, in one canonical composition.
const comparable = (text: string, language: string) => text.normalize('NFC').trim().toLocaleLowerCase(language);
const sameText = (a: string, b: string, language: string) => comparable(a, language) === comparable(b, language);

/** The list with the term in front; the same list when the text is blank or already there for its language. */
export function addTerm(terms: readonly DictionaryTerm[], text: string, setting: SpeechLanguage, stamp: EntryStamp): readonly DictionaryTerm[] {
  const value = text.trim();
  if (value === '') return terms;
  const language = resolveLanguage(setting, value);
  if (terms.some((term) => term.language === language && sameText(term.value, value, language))) return terms;
  const term: DictionaryTerm = { id: makeId('term', stamp.now, stamp.random), value, language, createdAt: new Date(stamp.now).toISOString() };
  return [term, ...terms];
}

/** The list with the snippet in front; the same list when either part is blank or the trigger is taken for its language. */
export function addSnippet(
  snippets: readonly Snippet[],
  trigger: string,
  replacement: string,
  setting: SpeechLanguage,
  stamp: EntryStamp,
): readonly Snippet[] {
  const cleanTrigger = trigger.trim();
  const cleanReplacement = replacement.trim();
  if (cleanTrigger === '' || cleanReplacement === '') return snippets;
  const language = resolveLanguage(setting, `${cleanTrigger} ${cleanReplacement}`);
  if (snippets.some((snippet) => snippet.language === language && sameText(snippet.trigger, cleanTrigger, language))) return snippets;
  const snippet: Snippet = {
    id: makeId('snippet', stamp.now, stamp.random),
    trigger: cleanTrigger,
    replacement: cleanReplacement,
    language,
    createdAt: new Date(stamp.now).toISOString(),
  };
  return [snippet, ...snippets];
}

export function withoutEntry<Entry extends { readonly id: string }>(entries: readonly Entry[], id: string): readonly Entry[] {
  return entries.some((entry) => entry.id === id) ? entries.filter((entry) => entry.id !== id) : entries;
}
