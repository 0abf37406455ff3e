import { describe, expect, it } from 'vitest';
import type { DisplayLocale } from './displayLocales';
import { glossaries } from './glossary';
import type { InterfaceTexts } from './InterfaceTexts';
import { en } from './locales/en';
import { interfaceTexts } from './textsForLocale';
import { pluralPicker } from './textArguments';
import { functionProblems, translationProblems } from './translationChecks';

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
