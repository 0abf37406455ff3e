import { describe, expect, it } from 'vitest';
import type { DisplayLocale } from './displayLocales';
import { glossaries } from './glossary';
import type { InterfaceTexts } from './InterfaceTexts';
import { de } from './locales/de';
import { en } from './locales/en';
import { interfaceTexts } from './allInterfaceTexts';
import { pluralPicker } from './textArguments';
import {
  englishLeftProblems,
  functionProblems,
  glossaryProblems,
  scriptProblems,
  translationProblems,
  typographyProblems,
} from './translationChecks';

const translations = (Object.entries(interfaceTexts) as [DisplayLocale, InterfaceTexts][]).filter(([locale]) => locale !== 'en');

describe('each translation', () => {
  it('has a glossary, and every glossary a translation', () => {
    expect(Object.keys(glossaries).sort()).toEqual(translations.map(([locale]) => locale).sort());
  });

  it.each(translations)('%s leaves nothing in English, keeps its script, glossary, arguments, plurals and typography', (locale, texts) => {
    const glossary = glossaries[locale];
    expect(glossary).toBeDefined();
    if (glossary) expect(translationProblems(locale, texts, glossary)).toEqual([]);
  });
});

describe('the refused detail without a status code', () => {
  it.each([['en', en] as const, ...translations])('in %s leaves out the server status, not only its number', (_, texts) => {
    const withCode = texts.diagnostics.appService.refusedDetail(403);
    const statusLabel = withCode.slice(0, withCode.indexOf('403')).trim().split(/\s+/).filter((word) => /\p{L}/u.test(word)).pop() ?? '';
    expect(statusLabel.replace(/[\p{P}\s]/gu, '')).not.toBe('');
    expect(texts.diagnostics.appService.refusedDetail(null)).not.toContain(statusLabel);
    expect(texts.diagnostics.appService.refusedDetail(undefined)).toBe(texts.diagnostics.appService.refusedDetail(null));
  });
});

describe('English', () => {
  it('words its counts by its own plural rule', () => {
    expect(functionProblems('en', en)).toEqual([]);
  });
});

describe('pluralPicker', () => {
  it.each([
    ['en', 0, 'plural'], ['en', 1, 'singular'], ['en', 2, 'plural'],
    ['fr', 0, 'singular'], ['fr', 1, 'singular'], ['fr', 2, 'plural'],
    ['pt', 0, 'plural'], ['pt', 1, 'singular'],
    ['de', 0, 'plural'], ['nl', 1, 'singular'], ['ja', 1, 'plural'],
  ] as const)('%s takes for %i the %s', (locale, count, form) => {
    expect(pluralPicker(locale)(count, 'singular', 'plural')).toBe(form);
  });
});

/** A copy of German with every text, function and record field showing `text` alone. */
function everyTextAs(node: object, text: string): object {
  return Object.fromEntries(
    Object.entries(node).map(([key, value]) => [
      key,
      typeof value === 'string'
        ? text
        : typeof value === 'function'
          ? () => text
          : Array.isArray(value)
            ? value.map((record: object) => everyTextAs(record, text))
            : everyTextAs(value as object, text),
    ]),
  );
}

function withNav(texts: object, nav: Partial<InterfaceTexts['nav']>): InterfaceTexts {
  const base = texts as InterfaceTexts;
  return { ...base, nav: { ...base.nav, ...nav } };
}

describe('a damaged translation', () => {
  const glossary = glossaries.de!;

  it('shows texts left in English, and allow-list entries that are not English', () => {
    const damaged = {
      ...withNav(de, { history: 'History' }),
      mainShell: { ...de.mainShell, gpuDetected: en.mainShell.gpuDetected },
    };
    expect(englishLeftProblems(damaged, { ...glossary, sameAsEnglish: { ...glossary.sameAsEnglish, 'nav.dictionary': 'x' } })).toEqual([
      'nav.history: still English',
      'mainShell.gpuDetected: still English',
      'nav.dictionary: listed as English, but is not',
    ]);
  });

  it.each([
    ['ja', '設定を開く', { history: 'History', dictionary: '音声認識設定画面一覧', settings: '設定' }, [
      'nav.history: no kana in "History"', 'nav.dictionary: no kana in "音声認識設定画面一覧"',
    ]],
    ['ko', '설정 열기', { history: 'History', settings: '設定' }, [
      'nav.history: no Hangul in "History"', 'nav.settings: no Hangul in "設定"',
    ]],
    ['zh', '打开设置', { history: 'History', dictionary: '設定を開く', settings: '설정' }, [
      'nav.history: no Han in "History"', 'nav.dictionary: kana in "設定を開く"', 'nav.settings: no Han in "설정"',
    ]],
  ] as const)('in %s shows texts in another script', (locale, text, nav, expected) => {
    expect(scriptProblems(locale, withNav(everyTextAs(de, text), nav), glossary)).toEqual(expected);
  });

  it('shows a missing term, a wrong variant, a label named otherwise and a term on a text that does not exist', () => {
    const damaged = {
      ...de,
      views: { ...de.views, history: 'Lokale Historie' },
      lock: { ...de.lock, openPrivacy: 'Privatsphäre öffnen' },
    };
    const terms = { ...glossary.terms, model: { term: 'Modell', keys: ['enginePanel.nope'], avoid: [] } };
    expect(glossaryProblems(damaged, { ...glossary, terms })).toEqual([
      'enginePanel.nope: no such text for term model',
      'views.history: lacks "Verlauf"',
      'views.history: uses "Historie"',
      'lock.openPrivacy: does not name "Datenschutz"',
    ]);
  });

  it.each([
    ['de', { stopsSoon: (count: number) => `Endet in ${count} Minuten` }, ['recordingLimit.stopsSoon: one and other worded alike']],
    // German's "0 Minuten" read as French: 0 takes the singular there.
    ['fr', {}, [
      'recordingLimit.stopsSoon: 1 is "one" but worded unlike the others',
      'recordingLimit.stopsSoon: one and other worded alike',
    ]],
    ['de', { pressToStop: (hotkey?: string | null) => (hotkey ? 'Taste drücken zum Beenden' : 'Mikrofon klicken') }, [
      'recordingLimit.pressToStop: lost argument "⌘⇧Space"',
    ]],
  ] as const)('as %s shows plurals worded against the rule and lost arguments', (locale, recordingLimit, expected) => {
    const damaged = { ...de, recordingLimit: { ...de.recordingLimit, ...recordingLimit } } as InterfaceTexts;
    const problems = functionProblems(locale, damaged).filter((problem) => /^recordingLimit\.(stopsSoon|pressToStop)/.test(problem));
    expect(problems).toEqual(expected);
  });

  it('in ja shows counts worded apart though Japanese has one form', () => {
    expect(functionProblems('ja', de).filter((problem) => problem.startsWith('recordingLimit.stopsSoon'))).toEqual([
      'recordingLimit.stopsSoon: 1 is "other" but worded unlike the others',
    ]);
  });

  it.each([
    ['de', 'Offen', { history: 'Der "Verlauf"', dictionary: 'Das «Wörterbuch»', settings: 'Einstellungen...' }, [
      'nav.history: quotation mark " in "Der \\"Verlauf\\""',
      'nav.dictionary: quotation mark « in "Das «Wörterbuch»"',
      'nav.dictionary: quotation mark » in "Das «Wörterbuch»"',
      'nav.settings: "..." for "…" in "Einstellungen..."',
    ]],
    ['fr', 'Ouvrir\u00a0?', { history: 'Historique?', dictionary: 'Dictionnaire : termes', settings: 'Réglages\u202f!' }, [
      'nav.history: no non-breaking space before ?!:; in "Historique?"',
      'nav.dictionary: no non-breaking space before ?!:; in "Dictionnaire : termes"',
    ]],
    ['ja', '「設定」を開く。', { history: '履歴.', dictionary: '辞書、単語', settings: '“設定”' }, [
      'nav.history: ASCII punctuation after CJK in "履歴."',
      'nav.settings: quotation mark “ in "“設定”"',
      'nav.settings: quotation mark ” in "“設定”"',
    ]],
  ] as const)('in %s shows foreign quotation marks, missing French spaces and ASCII after CJK', (locale, text, nav, expected) => {
    expect(typographyProblems(locale, withNav(everyTextAs(de, text), nav))).toEqual(expected);
  });
});
