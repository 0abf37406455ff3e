// The interface texts of the display languages. English is always at hand;
// every other language is loaded when first needed, so a page does not carry
// nine languages it never shows.
import { isDisplayLocale, type DisplayLocale } from './displayLocales';
import type { InterfaceTexts } from './InterfaceTexts';
import { en } from './locales/en';

export type LoadedTexts = Readonly<Partial<Record<DisplayLocale, InterfaceTexts>>>;
export type TextsImporter = (locale: DisplayLocale) => Promise<InterfaceTexts>;
export type Warn = (message: string, error: unknown) => void;

export interface TextsLoader {
  /** The loaded sets by language; replaced, never changed, when a set arrives. */
  getSnapshot(): LoadedTexts;
  subscribe(listener: () => void): () => void;
  /** A language's texts; English for an unknown language and while a set is not (yet) loaded. */
  textsFor(locale: unknown): InterfaceTexts;
  /**
   * Loads a language's texts, once; answers whether they are there. A load
   * that failed is tried afresh on the next call.
   */
  load(locale: unknown): Promise<boolean>;
  /**
   * Loads `locale`, then hands it to `apply`, unless another switch was
   * asked for meanwhile: quick switches end on the last one. A set that
   * cannot be loaded still switches (its screens read English).
   */
  switchTo(locale: DisplayLocale, apply: (locale: DisplayLocale) => void): Promise<void>;
}

export function createTextsLoader(importTexts: TextsImporter, warn: Warn = (message, error) => console.warn(message, error)): TextsLoader {
  let loaded: LoadedTexts = { en };
  const pending = new Map<DisplayLocale, Promise<boolean>>();
  const listeners = new Set<() => void>();
  let latestSwitch = 0;

  function load(locale: unknown): Promise<boolean> {
    if (!isDisplayLocale(locale)) return Promise.resolve(false);
    if (loaded[locale] !== undefined) return Promise.resolve(true);
    const running = pending.get(locale);
    if (running !== undefined) return running;
    const loading = importTexts(locale).then(
      (texts) => {
        loaded = { ...loaded, [locale]: texts };
        for (const listener of [...listeners]) listener();
        return true;
      },
      (error: unknown) => {
        warn(`interface texts: loading "${locale}" failed`, error);
        return false;
      },
    );
    const settled = loading.finally(() => pending.delete(locale));
    pending.set(locale, settled);
    return settled;
  }

  return {
    getSnapshot: () => loaded,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    textsFor: (locale) => (isDisplayLocale(locale) ? loaded[locale] : undefined) ?? en,
    load,
    async switchTo(locale, apply) {
      const ticket = ++latestSwitch;
      await load(locale);
      if (ticket === latestSwitch) apply(locale);
    },
  };
}
