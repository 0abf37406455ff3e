// Helpers the language files share for filling in text arguments.
import type { OptionalText } from './InterfaceTexts';

/** The singular form for a count of exactly 1, the plural form for every other count. */
export function pickPlural(count: number, singular: string, plural: string): string {
  return count === 1 ? singular : plural;
}

/** Whether an optional text argument was given: present and not blank. */
export function isGiven(text: OptionalText): text is string {
  return text != null && text.trim() !== '';
}
