// Whole-word search and replace shared by spoken punctuation, fillers,
// dictionary spellings and snippets. A word character is any Unicode letter
// (with its combining marks), any decimal digit or "_": an ASCII-only rule
// would never match "Zoë" or "Jürgen", whose accented letters would count as
// word breaks. A boundary sits where exactly one neighbour is a word
// character; the start and the end of the text count as non-word characters.
// So a phrase that begins or ends with a non-word character ("C++") matches
// only where a word character stands on that side.

export const WORD_CHARACTER_CLASS = '[\\p{L}\\p{M}\\p{Nd}_]';
const WORD_CHARACTER_CLASSTest = new RegExp(`^${WORD_CHARACTER_CLASS}$`, 'u');

/** Whether one character (a whole code point) counts as part of a word. */
export function isWordCharacter(character: string): boolean {
  return WORD_CHARACTER_CLASSTest.test(character);
}

/** The phrase with every character that means something in a pattern escaped. */
export function escapePattern(phrase: string): string {
  return phrase.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
}

/**
 * Pattern source for `body` matched as a whole word, where `phrase` is the
 * literal text that body stands for (its first and last characters decide
 * which kind of boundary each side needs). The phrase must not be empty.
 */
export function wholeWordSource(phrase: string, body = escapePattern(phrase)): string {
  const characters = Array.from(phrase);
  const before = isWordCharacter(characters[0]!) ? `(?<!${WORD_CHARACTER_CLASS})` : `(?<=${WORD_CHARACTER_CLASS})`;
  const after = isWordCharacter(characters[characters.length - 1]!) ? `(?!${WORD_CHARACTER_CLASS})` : `(?=${WORD_CHARACTER_CLASS})`;
  return `${before}(?:${body})${after}`;
}

/** Case-insensitive (simple case folding), global search for the phrase as a whole word. */
export function wholeWordPattern(phrase: string): RegExp {
  return new RegExp(wholeWordSource(phrase), 'giu');
}

/** A lone lower-case "i" standing as a whole word ("i", and the "i" of "i'm"). */
export const loneLowerCaseI = new RegExp(`(?<!${WORD_CHARACTER_CLASS})i(?!${WORD_CHARACTER_CLASS})`, 'gu');

type SubstitutionPart = string | ((match: string, before: string, after: string) => string);

/**
 * Compiles a replacement text as a substitution pattern: "$&" is the match,
 * "$$" one "$", "$`" the text before the match, "$'" the text after it; any
 * other character ("$" included, so "$1" stays as written) is literal.
 * Compiled once and applied through a function, the engine never reads the
 * replacement as its own pattern.
 */
export function compileSubstitution(replacement: string): (match: string, offset: number, whole: string) => string {
  const parts: SubstitutionPart[] = [];
  let literal = '';
  for (let index = 0; index < replacement.length; index += 1) {
    const character = replacement[index];
    const next = replacement[index + 1];
    if (character !== '$' || next === undefined || !'&$`\''.includes(next)) {
      literal += character;
      continue;
    }
    index += 1;
    if (next === '$') {
      literal += '$';
      continue;
    }
    if (literal !== '') parts.push(literal);
    literal = '';
    parts.push(next === '&' ? (match) => match : next === '`' ? (_m, before) => before : (_m, _b, after) => after);
  }
  if (literal !== '') parts.push(literal);
  if (parts.every((part) => typeof part === 'string')) {
    const text = parts.join('');
    return () => text;
  }
  return (match, offset, whole) =>
    parts
      .map((part) =>
        typeof part === 'string' ? part : part(match, whole.slice(0, offset), whole.slice(offset + match.length)),
      )
      .join('');
}

/**
 * Replaces every case-insensitive whole-word occurrence of `phrase` (trimmed;
 * an empty phrase changes nothing) by `replacement` read as a substitution pattern.
 */
export function replaceWholeWords(text: string, phrase: string, replacement: string): string {
  const trimmed = phrase.trim();
  if (trimmed === '') return text;
  const substitute = compileSubstitution(replacement);
  return text.replace(wholeWordPattern(trimmed), (match: string, offset: number, whole: string) =>
    substitute(match, offset, whole),
  );
}
