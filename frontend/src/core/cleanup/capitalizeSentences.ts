// Sentence starts and dictionary spellings, for Latin-script languages with
// smart capitalisation on.
import { replaceEachWholeWord } from './replaceEachWholeWord';

// Only a to z: accented and non-Latin letters keep their case as spoken.
// What stands before a letter is matched rather than looked behind at: the
// page's engine runs lookbehind far slower. No two letters share it.
const kSentenceStart = /(^|[.!?]\s+|\n)([a-z])/g;

export function capitalizeSentenceStarts(text: string): string {
  return text.replace(kSentenceStart, (_match, before: string, letter: string) => before + letter.toUpperCase());
}

/** Each term, in list order, replaces its case-insensitive whole-word occurrences with its own spelling. */
export function applyDictionarySpellings(text: string, dictionary: readonly string[]): string {
  return replaceEachWholeWord(
    text,
    dictionary.map((term) => ({ phrase: term, replacement: term.trim() })),
  );
}
