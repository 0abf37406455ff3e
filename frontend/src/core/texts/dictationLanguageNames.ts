// The eleven dictation languages, each by its own name, as the speech-language
// lists show them whatever the display language.
import { dictationLanguages, type DictationLanguage } from '../cleanup/dictationLanguages';
import { displayLocaleNames } from './displayLocales';

export const dictationLanguageNames: Readonly<Record<DictationLanguage, string>> = Object.fromEntries(
  dictationLanguages.map((language) => [language, ({ ...displayLocaleNames, vi: 'Tiếng Việt' })[language].normalize('NFC')]),
) as Record<DictationLanguage, string>;
