// The interface languages the user can pick, in the order the picker lists
// them. Only the user's choice decides; the system language is not consulted.

export const displayLocales = ['en', 'de', 'fr', 'es', 'it', 'nl', 'pt', 'zh', 'ja', 'ko'] as const;
export type DisplayLocale = (typeof displayLocales)[number];

export const DEFAULT_DISPLAY_LOCALE: DisplayLocale = 'en';

/** Each language's own name, as the picker shows it whatever the current language. */
export const displayLocaleNames: Readonly<Record<DisplayLocale, string>> = {
  en: 'English',
  de: 'Deutsch',
  fr: 'Français',
  es: 'Español',
  it: 'Italiano',
  nl: 'Nederlands',
  pt: 'Português',
  zh: '中文',
  ja: '日本語',
  ko: '한국어',
};

/** The regional form each language's dates and plural rules follow (Portuguese as in Portugal). */
export const displayLocaleTags: Readonly<Record<DisplayLocale, string>> = {
  en: 'en-GB',
  de: 'de-DE',
  fr: 'fr-FR',
  es: 'es-ES',
  it: 'it-IT',
  nl: 'nl-NL',
  pt: 'pt-PT',
  zh: 'zh-CN',
  ja: 'ja-JP',
  ko: 'ko-KR',
};

export function isDisplayLocale(value: unknown): value is DisplayLocale {
  return typeof value === 'string' && (displayLocales as readonly string[]).includes(value);
}
