// Helpers the language files share for filling in text arguments.
import { displayLocaleTags, type DisplayLocale } from './displayLocales';
import type { OptionalText } from './InterfaceTexts';

/**
 * A chooser between a language's singular and plural form, by that language's
 * own plural rule: French puts 0 in the singular, English does not.
 */
export function pluralPicker(locale: DisplayLocale): (count: number, singular: string, plural: string) => string {
  const rules = new Intl.PluralRules(displayLocaleTags[locale]);
  return (count, singular, plural) => (rules.select(count) === 'one' ? singular : plural);
}

/** Whether an optional text argument was given: present and not blank. */
export function isGiven(text: OptionalText): text is string {
  return text != null && text.trim() !== '';
}
