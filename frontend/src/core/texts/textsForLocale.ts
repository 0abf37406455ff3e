// The interface texts of each display language, and the lookup every screen
// of window "main" reads its texts through.
import { isDisplayLocale, type DisplayLocale } from './displayLocales';
import type { InterfaceTexts } from './InterfaceTexts';
import { de } from './locales/de';
import { en } from './locales/en';
import { es } from './locales/es';
import { fr } from './locales/fr';
import { it } from './locales/it';
import { ja } from './locales/ja';
import { ko } from './locales/ko';
import { nl } from './locales/nl';
import { pt } from './locales/pt';
import { zh } from './locales/zh';

/**
 * The text set of each display language that has one. A language without a
 * set of its own reads English.
 */
export const interfaceTexts: Readonly<Partial<Record<DisplayLocale, InterfaceTexts>>> = { en, de, fr, es, it, nl, pt, zh, ja, ko };

/** The texts of a display language; English for an unknown language or one without texts. */
export function textsForLocale(locale: unknown): InterfaceTexts {
  return (isDisplayLocale(locale) ? interfaceTexts[locale] : undefined) ?? en;
}
