// Checks of one language's texts against English and the language's glossary:
// nothing left in English by accident, the right script, the glossary's terms
// and labels, the function arguments and plural forms, and the typography.
// Each check answers the problems it finds, one line each.
import { displayLocaleTags, type DisplayLocale } from './displayLocales';
import type { LanguageGlossary } from './glossary';
import type { InterfaceTexts } from './InterfaceTexts';
import { en } from './locales/en';
import { neverTranslatedNames } from './neverTranslatedNames';
import { shownTextsOf, type ShownText } from './textLeaves';

/** The text functions that take a count, with their arguments around a given count. */
export const kCountedFunctions: Readonly<Record<string, (count: number) => unknown[]>> = {
  'recordingLimit.stopsSoon': (count) => [count],
  'recordingLimit.warningBanner': (count) => ['F5', count],
  'recordingLimit.stoppedTitle': (count) => [count],
  'recordingLimit.stoppedBanner': (count) => [count, 'history'],
  'companion.wordsSaved': (count) => [count],
  'companion.capturedWords': (count) => [count],
  'mainShell.words': (count) => [count],
  'mainShell.characters': (count) => [count],
};

/** Counted texts whose noun has one form for every count in the language. */
const kOneFormNouns: Readonly<Partial<Record<DisplayLocale, readonly string[]>>> = {
  de: ['mainShell.characters'], // "1 Zeichen", "2 Zeichen"
};

const kSampleCounts = [0, 1, 2, 5, 21, 101];

const kQuoteMarks = /["“”„‚‘«»「」『』]/gu;
/** The quotation marks each language writes; ’ and ' serve as apostrophes everywhere. */
const kOwnQuoteMarks: Readonly<Record<DisplayLocale, string>> = {
  en: '“”‘',
  de: '„“‚‘',
  nl: '“”‘',
  fr: '«»“”',
  es: '«»“”‘',
  it: '«»“”‘',
  pt: '«»“”‘',
  zh: '“”‘',
  ja: '「」『』',
  ko: '“”‘',
};

const kKana = /[\p{Script=Hiragana}\p{Script=Katakana}]/u;
const kHangul = /\p{Script=Hangul}/u;
const kHan = /\p{Script=Han}/u;
/** A Japanese label may be kanji alone (設定, 履歴); a longer text has kana. */
const kLongestKanjiLabel = 6;

function keyOf(shown: ShownText): string {
  return `${shown.path}#${shown.sample}`;
}

function byPath(texts: InterfaceTexts): Map<string, ShownText[]> {
  const paths = new Map<string, ShownText[]>();
  for (const shown of shownTextsOf(texts)) paths.set(shown.path, [...(paths.get(shown.path) ?? []), shown]);
  return paths;
}

const englishByKey = new Map(shownTextsOf(en).map((shown) => [keyOf(shown), shown.text]));

function textArguments(args: readonly unknown[]): string[] {
  return args.flat().filter((arg): arg is string => typeof arg === 'string' && arg !== '');
}

/** What stands where a name or argument was: no letter, no space, no punctuation. */
const kStandIn = '◻';

/** The words a text adds of its own: without names, placeholders, web addresses and the arguments it was given. */
export function ownWords(shown: ShownText): string {
  let rest = shown.text.replace(/\{[^}]*\}|https?:\/\/\S*/g, kStandIn);
  for (const fixed of [...textArguments(shown.args), ...neverTranslatedNames]) rest = rest.split(fixed).join(kStandIn);
  return rest;
}

const hasLetters = (text: string) => /\p{L}/u.test(text);

/**
 * Texts, record fields and functions still equal to English. A text of names
 * and placeholders alone may equal English; anything else needs an entry in
 * the glossary's `sameAsEnglish`, and an entry that no longer equals English fails too.
 */
export function englishLeftProblems(texts: InterfaceTexts, glossary: LanguageGlossary): string[] {
  const problems: string[] = [];
  const sameAsEnglish = new Set<string>();
  for (const [path, shown] of byPath(texts)) {
    if (!shown.every((one) => englishByKey.get(keyOf(one)) === one.text)) continue;
    sameAsEnglish.add(path);
    if (!(path in glossary.sameAsEnglish) && shown.some((one) => hasLetters(ownWords(one)))) {
      problems.push(`${path}: still English`);
    }
  }
  for (const path of Object.keys(glossary.sameAsEnglish)) {
    if (!sameAsEnglish.has(path)) problems.push(`${path}: listed as English, but is not`);
  }
  return problems;
}

/** Each ja text has kana, each ko text Hangul, each zh text Han and neither kana nor Hangul. */
export function scriptProblems(locale: DisplayLocale, texts: InterfaceTexts, glossary: LanguageGlossary): string[] {
  const problems: string[] = [];
  for (const shown of shownTextsOf(texts)) {
    const words = ownWords(shown);
    if (shown.path in glossary.sameAsEnglish || !hasLetters(words)) continue;
    const letters = words.replace(/[^\p{L}]/gu, '');
    const fault =
      locale === 'ja'
        ? !kKana.test(words) && !(/^\p{Script=Han}+$/u.test(letters) && letters.length <= kLongestKanjiLabel) && 'no kana'
        : locale === 'ko'
          ? !kHangul.test(words) && 'no Hangul'
          : locale === 'zh'
            ? (!kHan.test(words) && 'no Han') || (kKana.test(words) && 'kana') || (kHangul.test(words) && 'Hangul')
            : false;
    if (fault) problems.push(`${shown.path}: ${fault} in ${JSON.stringify(shown.text)}`);
  }
  return problems;
}

/**
 * The glossary's terms in every text listed for them and none of their wrong
 * variants; each cross-reference naming its label exactly as this language shows it.
 */
export function glossaryProblems(texts: InterfaceTexts, glossary: LanguageGlossary): string[] {
  const problems: string[] = [];
  const paths = byPath(texts);
  for (const [termId, { term, keys, avoid }] of Object.entries(glossary.terms)) {
    for (const key of keys) {
      const shown = paths.get(key);
      if (!shown) problems.push(`${key}: no such text for term ${termId}`);
      for (const { text } of shown ?? []) {
        const lower = text.toLowerCase();
        if (!lower.includes(term.toLowerCase())) problems.push(`${key}: lacks "${term}"`);
        for (const variant of avoid) if (lower.includes(variant.toLowerCase())) problems.push(`${key}: uses "${variant}"`);
      }
    }
  }
  const englishPaths = byPath(en);
  const labelAt = (texts: Map<string, ShownText[]>, labelKey: string | undefined, fixedLabel: string | undefined) => {
    if (labelKey === undefined) return fixedLabel;
    const labels = texts.get(labelKey) ?? [];
    return labels.length === 1 ? labels[0]?.text : undefined;
  };
  for (const { key, labelKey, fixedLabel } of glossary.crossReferences) {
    const label = labelAt(paths, labelKey, fixedLabel);
    const englishLabel = labelAt(englishPaths, labelKey, fixedLabel) ?? '';
    const shown = paths.get(key);
    if (!label) problems.push(`${key}: no label ${labelKey ?? 'given'}`);
    else if (!shown) problems.push(`${key}: no such text`);
    else {
      // A function names the label in the wordings where English names it.
      const naming = shown.filter((one) => englishByKey.get(keyOf(one))?.includes(englishLabel) ?? true);
      if ((naming.length > 0 ? naming : shown).some(({ text }) => !text.includes(label))) {
        problems.push(`${key}: does not name "${label}"`);
      }
    }
  }
  return problems;
}

/**
 * The arguments English inserts verbatim into this wording, found by giving
 * English a marker in each argument's place: an argument that only chooses
 * the wording, or that English changes (lower case), is not among them.
 */
function insertedArguments(shown: ShownText): string[] {
  if (shown.args.length === 0) return [];
  const fill = functionAt(en, shown.path);
  const markerOf = (index: number) => `Qz${index}x`;
  let index = 0;
  const marked = shown.args.map((arg) =>
    Array.isArray(arg) ? arg.map(() => markerOf(index++)) : isInsertable(arg) ? markerOf(index++) : arg,
  );
  const english = fill(...marked);
  const given = shown.args.flat().filter(isInsertable);
  return given.filter((_, at) => english.includes(markerOf(at))).map(String);
}

const isInsertable = (arg: unknown) => typeof arg === 'string' || typeof arg === 'number';

function functionAt(texts: InterfaceTexts, path: string): (...args: unknown[]) => string {
  return path.split('.').reduce<unknown>((node, key) => (node as Record<string, unknown>)[key], texts) as (
    ...args: unknown[]
  ) => string;
}

/**
 * Every argument English shows verbatim shown verbatim too; the counted
 * functions worded alike for counts of one plural category and differently
 * across categories, by the language's own plural rule (digits masked).
 */
export function functionProblems(locale: DisplayLocale, texts: InterfaceTexts): string[] {
  const problems: string[] = [];
  for (const shown of shownTextsOf(texts)) {
    insertedArguments(shown).forEach((arg) => {
      if (!shown.text.includes(arg)) problems.push(`${shown.path}: lost argument "${arg}"`);
    });
  }
  const rules = new Intl.PluralRules(displayLocaleTags[locale]);
  for (const [path, argsFor] of Object.entries(kCountedFunctions)) {
    const fill = functionAt(texts, path);
    const wordings = new Map<string, string>();
    for (const count of kSampleCounts) {
      const category = rules.select(count);
      const masked = fill(...argsFor(count)).replace(/\d+/g, '#');
      const earlier = wordings.get(category);
      if (earlier === undefined) wordings.set(category, masked);
      else if (earlier !== masked) problems.push(`${path}: ${count} is "${category}" but worded unlike the others`);
    }
    const distinct = new Set(wordings.values());
    if (distinct.size !== wordings.size && !kOneFormNouns[locale]?.includes(path)) problems.push(`${path}: ${[...wordings.keys()].sort().join(' and ')} worded alike`);
  }
  return problems;
}

/**
 * The language's own quotation marks; "…", never "..."; in French a
 * non-breaking space before "?", "!", ":" and ";"; no ASCII ",.:!?" right after
 * a Chinese or Japanese character.
 */
export function typographyProblems(locale: DisplayLocale, texts: InterfaceTexts): string[] {
  const problems: string[] = [];
  for (const shown of shownTextsOf(texts)) {
    const words = ownWords(shown);
    const fault = (what: string) => problems.push(`${shown.path}: ${what} in ${JSON.stringify(shown.text)}`);
    if (words.includes('...')) fault('"..." for "…"');
    for (const mark of new Set(words.match(kQuoteMarks) ?? [])) {
      if (!kOwnQuoteMarks[locale].includes(mark)) fault(`quotation mark ${mark}`);
    }
    if (locale === 'fr' && /(^|[^\u00a0\u202f])[?!:;]/u.test(words.replace(/:\/\//g, ''))) {
      fault('no non-breaking space before ?!:;');
    }
    if (/[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}][,.:!?]/u.test(words)) fault('ASCII punctuation after CJK');
  }
  return problems;
}

/** Every problem of a language other than English. */
export function translationProblems(locale: DisplayLocale, texts: InterfaceTexts, glossary: LanguageGlossary): string[] {
  return [
    ...englishLeftProblems(texts, glossary),
    ...scriptProblems(locale, texts, glossary),
    ...glossaryProblems(texts, glossary),
    ...functionProblems(locale, texts),
    ...typographyProblems(locale, texts),
  ];
}
