// The languages a dictation can be in, and the one setting value that is not a language.

export const dictationLanguages = ['en', 'de', 'fr', 'es', 'it', 'nl', 'pt', 'zh', 'ja', 'ko', 'vi'] as const;
export type DictationLanguage = (typeof dictationLanguages)[number];

/** The speech-language setting: a language, or "auto" to guess it from the finished text. */
export type SpeechLanguage = DictationLanguage | 'auto';

/** Chinese, Japanese and Korean follow their own spacing and punctuation rules; the rest the Latin-script ones. */
export function isCjkLanguage(language: DictationLanguage): boolean {
  return language === 'zh' || language === 'ja' || language === 'ko';
}
