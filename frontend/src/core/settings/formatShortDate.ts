import { displayLocaleTags, type DisplayLocale } from '../texts/displayLocales';

/**
 * A date-time as a short local date in the locale's regional form ("5 Jun
 * 2025" in English); a text that is no date comes back unchanged.
 */
export function formatShortDate(dateTime: string, locale: DisplayLocale): string {
  const time = Date.parse(dateTime);
  if (Number.isNaN(time)) return dateTime;
  return new Intl.DateTimeFormat(displayLocaleTags[locale], { year: 'numeric', month: 'short', day: 'numeric' }).format(time);
}
