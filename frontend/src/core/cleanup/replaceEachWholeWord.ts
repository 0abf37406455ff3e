// Many whole-word replacements over one long text (the dictionary and the
// snippets over a 20-minute dictation). Each rule must still see the previous
// rule's result, so they run one after another; what makes it fast is
// trying a rule only where the word its phrase begins with stands.
// Most terms of a large dictionary occur nowhere in the text and cost one
// substring search.
import { compileSubstitution, escapePattern, isWordCharacter, wholeWordPattern } from './wholeWords';
import { FoldedText, isWordCharacterAt, replaceAtStarts, type MatchAt } from './wordIndex';

export interface WholeWordRule {
  readonly phrase: string;
  /** Read as a substitution pattern. */
  readonly replacement: string;
}

const kLeadingAsciiWordRun = /^[a-z0-9_]+/;
const kAsciiOnly = /^[\x00-\x7F]*$/;

/**
 * The word a whole-word match of an ASCII phrase begins with: the phrase's
 * leading run of word characters, folded. At a match, that run is bounded by
 * a non-word character (or an end) on both sides, so it is a whole word of
 * the text. Null when the
 * phrase is not ASCII or begins with a non-word character; such phrases are
 * searched through the whole text.
 */
function requiredRun(phrase: string): string | null {
  if (!kAsciiOnly.test(phrase)) return null;
  return kLeadingAsciiWordRun.exec(phrase.toLowerCase())?.[0] ?? null;
}

/**
 * The whole-word match of `phrase` at a word start, its start boundary being
 * known. The page's engine compiles a pattern holding Unicode classes slowly
 * and keeps few, so the phrase alone is the pattern and its end boundary is
 * checked here.
 */
function wholePhraseAt(phrase: string): MatchAt {
  const body = new RegExp(escapePattern(phrase), 'iuy');
  const endsInWord = isWordCharacter(Array.from(phrase).at(-1)!);
  return (text, offset) => {
    body.lastIndex = offset;
    const match = body.exec(text)?.[0];
    if (match === undefined || isWordCharacterAt(text, offset + match.length) === endsInWord) return null;
    return match;
  };
}

/**
 * Applies each rule, in order, to the previous rule's result: every
 * case-insensitive whole-word occurrence of its phrase (trimmed; empty
 * phrases are skipped) is replaced by its replacement read as a substitution
 * pattern.
 */
export function replaceEachWholeWord(text: string, rules: readonly WholeWordRule[]): string {
  let result = text;
  let folded: FoldedText | null = null;
  for (const { phrase, replacement } of rules) {
    const trimmed = phrase.trim();
    if (trimmed === '') continue;
    const run = requiredRun(trimmed);
    if (run === null) {
      result = result.replace(wholeWordPattern(trimmed), compileSubstitution(replacement));
      continue;
    }
    if (folded?.text !== result) folded = new FoldedText(result);
    const starts = folded.startsOfWord(run);
    if (starts.length === 0) continue;
    const substitute = compileSubstitution(replacement);
    // A spelling most often changes the case of ASCII letters alone, which leaves the folded text as it was.
    let caseOnly = true;
    result = replaceAtStarts(result, starts, wholePhraseAt(trimmed), (match, offset, whole) => {
      const inserted = substitute(match, offset, whole);
      caseOnly &&= inserted.toLowerCase() === match.toLowerCase() && kAsciiOnly.test(inserted + match);
      return inserted;
    });
    if (caseOnly) folded = folded.withCaseChanged(result);
  }
  return result;
}
