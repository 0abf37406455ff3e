import { describe, expect, it, vi } from 'vitest';
import { createTextsLoader, type TextsImporter } from './createTextsLoader';
import type { DisplayLocale } from './displayLocales';
import type { InterfaceTexts } from './InterfaceTexts';
import { en } from './locales/en';

const setOf = (locale: string) => ({ ...en, dictationTitle: `title in ${locale}` }) as InterfaceTexts;

/** An importer whose loads settle when the test says so, one by one. */
function controlledImporter() {
  const calls: { locale: DisplayLocale; resolve: () => void; reject: (error: Error) => void }[] = [];
  const importTexts = vi.fn<TextsImporter>(
    (locale) =>
      new Promise<InterfaceTexts>((resolve, reject) => {
        calls.push({ locale, resolve: () => resolve(setOf(locale)), reject });
      }),
  );
  return { importTexts, calls };
}

describe('createTextsLoader', () => {
  it('reads English until a set arrives, then the set, and tells subscribers once per set', async () => {
    const { importTexts, calls } = controlledImporter();
    const loader = createTextsLoader(importTexts);
    const listener = vi.fn();
    loader.subscribe(listener);

    const first = loader.load('de');
    const second = loader.load('de');
    expect(loader.textsFor('de')).toBe(en);
    calls[0]!.resolve();
    expect(await Promise.all([first, second])).toEqual([true, true]);

    expect(loader.textsFor('de').dictationTitle).toBe('title in de');
    expect(loader.getSnapshot().de).toBe(loader.textsFor('de'));
    expect(await loader.load('de')).toBe(true);
    expect(importTexts).toHaveBeenCalledTimes(1);
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it.each([['en'], ['xx'], [undefined], [42]])('answers %j without importing anything', async (locale) => {
    const { importTexts } = controlledImporter();
    const loader = createTextsLoader(importTexts);
    expect(loader.textsFor(locale)).toBe(en);
    expect(await loader.load(locale)).toBe(locale === 'en');
    expect(importTexts).not.toHaveBeenCalled();
  });

  it('keeps English after a failed load, warns, and loads afresh on the next call', async () => {
    const { importTexts, calls } = controlledImporter();
    const warn = vi.fn();
    const loader = createTextsLoader(importTexts, warn);

    const failed = loader.load('ja');
    calls[0]!.reject(new Error('chunk missing'));
    expect(await failed).toBe(false);
    expect(loader.textsFor('ja')).toBe(en);
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('"ja"'), expect.any(Error));

    const retried = loader.load('ja');
    calls[1]!.resolve();
    expect(await retried).toBe(true);
    expect(loader.textsFor('ja').dictationTitle).toBe('title in ja');
  });

  it('ends quick switches on the last one asked, whichever set arrives first', async () => {
    const { importTexts, calls } = controlledImporter();
    const loader = createTextsLoader(importTexts);
    const applied: DisplayLocale[] = [];
    const apply = (locale: DisplayLocale) => applied.push(locale);

    const toGerman = loader.switchTo('de', apply);
    const toFrench = loader.switchTo('fr', apply);
    calls[1]!.resolve();
    await toFrench;
    calls[0]!.resolve();
    await toGerman;
    expect(applied).toEqual(['fr']);

    // Back to English while a set still loads: English is always there.
    const toKorean = loader.switchTo('ko', apply);
    await loader.switchTo('en', apply);
    calls[2]!.resolve();
    await toKorean;
    expect(applied).toEqual(['fr', 'en']);
  });

  it('switches even when the set cannot be loaded, to English texts', async () => {
    const { importTexts, calls } = controlledImporter();
    const loader = createTextsLoader(importTexts, () => {});
    const applied: DisplayLocale[] = [];
    const switched = loader.switchTo('zh', (locale) => applied.push(locale));
    calls[0]!.reject(new Error('offline'));
    await switched;
    expect(applied).toEqual(['zh']);
    expect(loader.textsFor('zh')).toBe(en);
  });
});
