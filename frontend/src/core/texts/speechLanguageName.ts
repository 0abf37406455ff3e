// The speech language as the top bar's chip names it: each language by its own name.
import type { DictationLanguage } from '../cleanup/dictationLanguages';
import { displayLocaleNames } from './displayLocales';

const ownNames: Readonly<Record<DictationLanguage, string>> = { ...displayLocaleNames, vi: 'Tiếng Việt' };

export function speechLanguageName(language: DictationLanguage): string {
  return ownNames[language];
}
