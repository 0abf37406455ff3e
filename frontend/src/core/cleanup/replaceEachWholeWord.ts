// Many whole-word replacements over one long text (the dictionary and the
// snippets over a 20-minute dictation). Each rule must still see the previous
// rule's result, so they run one after another; what makes it fast is
// skipping rules that cannot match. A pattern search costs a pass over the
// whole text, while most terms of a large dictionary occur nowhere in it.
import { compileSubstitution, isWordCharacter, wholeWordPattern, WORD_CHARACTER_CLASS } from './wholeWords';

export interface WholeWordRule {
  readonly phrase: string;
  /** Read as a substitution pattern. */
  readonly replacement: string;
}

// Lower-cased, with the long s mapped to "s": the only characters that fold
// case-insensitively to an ASCII letter are those letters in either case,
// the long s and the Kelvin sign (which lowers to "k"). So an ASCII phrase
// matches only where its lower-cased form stands in this text.
function foldForSearch(text: string): string {
  return text.toLowerCase().replaceAll('\u017F', 's');
}

const kWordRuns = new RegExp(`${WORD_CHARACTER_CLASS}+`, 'gu');
const kLeadingAsciiWordRun = /^[a-z0-9_]+/;
const kAsciiOnly = /^[\x00-\x7F]*$/;

/**
 * The folded word runs (maximal runs of word characters) found in a text.
 * It may hold runs the text has lost since; it never lacks one it has.
 */
class WordRunIndex {
  private readonly runs = new Set<string>();

  constructor(text: string) {
    this.addRunsOf(text);
  }

  addRunsOf(text: string): void {
    for (const run of foldForSearch(text).match(kWordRuns) ?? []) this.runs.add(run);
  }

  has(run: string): boolean {
    return this.runs.has(run);
  }
}

/**
 * The run a whole-word match of an ASCII phrase must leave in the text: the
 * phrase's leading run of word characters, folded. At a match, that run is
 * bounded by a non-word character (or an end) on both sides, so it is a
 * whole run of the text. Null when the phrase is not ASCII or begins with a
 * non-word character; such phrases are always searched.
 */
function requiredRun(phrase: string): string | null {
  if (!kAsciiOnly.test(phrase)) return null;
  return kLeadingAsciiWordRun.exec(phrase.toLowerCase())?.[0] ?? null;
}

function characterBefore(text: string, index: number): string {
  const isPair = index >= 2 && /[\uDC00-\uDFFF]/.test(text[index - 1]!) && /[\uD800-\uDBFF]/.test(text[index - 2]!);
  return text.slice(isPair ? index - 2 : index - 1, index);
}

function characterAt(text: string, index: number): string {
  return String.fromCodePoint(text.codePointAt(index)!);
}

/** The part of `text` from `start` to `end`, widened to the word runs it touches. */
function widenToWordRuns(text: string, start: number, end: number): string {
  let from = start;
  while (from > 0 && isWordCharacter(characterBefore(text, from))) from -= characterBefore(text, from).length;
  let to = end;
  while (to < text.length && isWordCharacter(characterAt(text, to))) to += characterAt(text, to).length;
  return text.slice(from, to);
}

/**
 * Applies each rule, in order, to the previous rule's result: every
 * case-insensitive whole-word occurrence of its phrase (trimmed; empty
 * phrases are skipped) is replaced by its replacement read as a substitution
 * pattern.
 */
export function replaceEachWholeWord(text: string, rules: readonly WholeWordRule[]): string {
  let result = text;
  let index: WordRunIndex | null = null;
  for (const { phrase, replacement } of rules) {
    const trimmed = phrase.trim();
    if (trimmed === '') continue;
    const run = requiredRun(trimmed);
    if (run !== null) {
      index ??= new WordRunIndex(result);
      if (!index.has(run)) continue;
    }

    const substitute = compileSubstitution(replacement);
    // Where the inserted text differs from its match other than in case, as
    // ranges of the new text: the index learns the runs around them.
    const changed: (readonly [number, number])[] = [];
    let shift = 0;
    result = result.replace(wholeWordPattern(trimmed), (match: string, offset: number, whole: string) => {
      const inserted = substitute(match, offset, whole);
      if (foldForSearch(inserted) !== foldForSearch(match)) changed.push([offset + shift, offset + shift + inserted.length]);
      shift += inserted.length - match.length;
      return inserted;
    });
    for (const [start, end] of changed) index?.addRunsOf(widenToWordRuns(result, start, end));
  }
  return result;
}
