// The speech language as the top bar's chip names it: each language by its own name.
import type { DictationLanguage } from '../cleanup/dictationLanguages';
import { dictationLanguageNames } from './dictationLanguageNames';

export function speechLanguageName(language: DictationLanguage): string {
  return dictationLanguageNames[language];
}
