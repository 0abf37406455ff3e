// The interface texts of each display language, and the lookup every screen
// reads its texts through. Each language other than English is a chunk of
// its own, loaded on first need.
import type { DisplayLocale } from './displayLocales';
import type { InterfaceTexts } from './InterfaceTexts';
import { createTextsLoader } from './createTextsLoader';
import { en } from './locales/en';

const importers: Readonly<Record<Exclude<DisplayLocale, 'en'>, () => Promise<InterfaceTexts>>> = {
  de: () => import('./locales/de').then((module) => module.de),
  fr: () => import('./locales/fr').then((module) => module.fr),
  es: () => import('./locales/es').then((module) => module.es),
  it: () => import('./locales/it').then((module) => module.it),
  nl: () => import('./locales/nl').then((module) => module.nl),
  pt: () => import('./locales/pt').then((module) => module.pt),
  zh: () => import('./locales/zh').then((module) => module.zh),
  ja: () => import('./locales/ja').then((module) => module.ja),
  ko: () => import('./locales/ko').then((module) => module.ko),
};

/** The page's one loader of interface texts. */
export const interfaceTextsLoader = createTextsLoader((locale) => (locale === 'en' ? Promise.resolve(en) : importers[locale]()));

/** The texts of a display language once loaded; English for an unknown language or while its texts load. */
export function textsForLocale(locale: unknown): InterfaceTexts {
  return interfaceTextsLoader.textsFor(locale);
}
