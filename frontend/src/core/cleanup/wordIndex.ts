// Where a whole-word rule can match in a text, found without a search by
// pattern. A rule is tried only at the words that begin with its leading
// letters, found with a plain substring search of the text folded once: a
// search with lookbehind and Unicode classes over the whole text is many
// times slower in the page's engine.
import { isWordCharacter } from './wholeWords';

// The only characters that fold case-insensitively to an ASCII letter are
// those letters in either case, the long s and the Kelvin sign (which lowers
// to "k"). Lower-casing keeps every offset unless the text holds the dotted
// capital I, the one character that lowers to two.
const kDottedCapitalI = '\u0130';
const kOtherWordCharacters = new Map<number, boolean>();

function isWordCodePoint(codePoint: number): boolean {
  if (codePoint < 0x80) {
    return (codePoint >= 97 && codePoint <= 122) || (codePoint >= 65 && codePoint <= 90) ||
      (codePoint >= 48 && codePoint <= 57) || codePoint === 95;
  }
  let known = kOtherWordCharacters.get(codePoint);
  if (known === undefined) {
    known = isWordCharacter(String.fromCodePoint(codePoint));
    kOtherWordCharacters.set(codePoint, known);
  }
  return known;
}

function codePointBefore(text: string, offset: number): number {
  const last = text.charCodeAt(offset - 1);
  if (offset >= 2 && last >= 0xdc00 && last <= 0xdfff) {
    const lead = text.charCodeAt(offset - 2);
    if (lead >= 0xd800 && lead <= 0xdbff) return text.codePointAt(offset - 2)!;
  }
  return last;
}

/** One text and its case-folded form, with the same offsets. */
export class FoldedText {
  private readonly folded: string;

  constructor(readonly text: string, folded?: string) {
    if (folded !== undefined) {
      this.folded = folded;
      return;
    }
    const source = text.includes(kDottedCapitalI) ? text.replaceAll(kDottedCapitalI, 'I') : text;
    const lowered = source.toLowerCase();
    this.folded = lowered.includes('\u017F') ? lowered.replaceAll('\u017F', 's') : lowered;
  }

  /** The same for `text`, which differs from this text in the case of ASCII letters alone. */
  withCaseChanged(text: string): FoldedText {
    return new FoldedText(text, this.folded);
  }

  /**
   * Where a word begins (a word character with none before it) whose first
   * characters fold to one of `prefixes`, each a non-empty run of lower-case
   * ASCII word characters; in ascending order, without repeats.
   */
  startsOfWordsBeginning(...prefixes: string[]): number[] {
    const found: number[] = [];
    for (const prefix of prefixes) found.push(...this.startsOf(prefix, false));
    if (prefixes.length > 1) found.sort((a, b) => a - b);
    return found.filter((at, index) => index === 0 || found[index - 1] !== at);
  }

  /** Where a whole word stands that folds to `word`, as for `startsOfWordsBeginning`. */
  startsOfWord(word: string): number[] {
    return this.startsOf(word, true);
  }

  private startsOf(prefix: string, whole: boolean): number[] {
    const found: number[] = [];
    for (let at = this.folded.indexOf(prefix); at >= 0; at = this.folded.indexOf(prefix, at + 1)) {
      if (at > 0 && isWordCodePoint(codePointBefore(this.text, at))) continue;
      const end = at + prefix.length;
      if (whole && isWordCharacterAt(this.text, end)) continue;
      found.push(at);
    }
    return found;
  }
}

/** Whether a word character stands at `offset` (false at the end). */
export function isWordCharacterAt(text: string, offset: number): boolean {
  return offset < text.length && isWordCodePoint(text.codePointAt(offset)!);
}

/** What a match found at `offset` of `text` is, or null where there is none. */
export type MatchAt = (text: string, offset: number) => string | null;

/** Matches `pattern` exactly where asked: a sticky copy of it, compiled once. */
export function matchingAt(pattern: RegExp): MatchAt {
  const sticky = new RegExp(pattern.source, pattern.flags.replace('g', '') + 'y');
  return (text, offset) => {
    sticky.lastIndex = offset;
    return sticky.exec(text)?.[0] ?? null;
  };
}

/**
 * What `text.replace` with a global pattern gives, when every match of that
 * pattern begins at one of `starts` (ascending) and `matchAt` tells the one
 * beginning there: each start that no earlier match covers is tried. Matches
 * are never empty.
 */
export function replaceAtStarts(
  text: string,
  starts: readonly number[],
  matchAt: MatchAt,
  substitute: (match: string, offset: number, whole: string) => string,
): string {
  let result = '';
  let copied = 0;
  for (const start of starts) {
    if (start < copied) continue;
    const match = matchAt(text, start);
    if (match === null) continue;
    result += text.slice(copied, start) + substitute(match, start, text);
    copied = start + match.length;
  }
  return copied === 0 ? text : result + text.slice(copied);
}
