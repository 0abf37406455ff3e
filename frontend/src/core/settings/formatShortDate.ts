import type { DisplayLocale } from '../texts/displayLocales';

const regions: Readonly<Record<DisplayLocale, string>> = {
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

/**
 * A date-time as a short local date in the locale's regional form ("5 Jun
 * 2025" in English); a text that is no date comes back unchanged.
 */
export function formatShortDate(dateTime: string, locale: DisplayLocale): string {
  const time = Date.parse(dateTime);
  if (Number.isNaN(time)) return dateTime;
  return new Intl.DateTimeFormat(regions[locale], { year: 'numeric', month: 'short', day: 'numeric' }).format(time);
}
