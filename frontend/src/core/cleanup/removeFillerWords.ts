// Filler words. Chinese and Japanese have their own lists; the English list
// applies to English alone, since its words are real words elsewhere ("um"
// in German and Portuguese). Other languages keep their text as spoken.
import type { DictationLanguage } from './dictationLanguages';
import { wholeWordSource } from './wholeWords';

// Removed where one stands at the start or after whitespace (which stays) and
// is followed by whitespace, the language's comma or full stop, or the end.
const kCjkFillers: Partial<Record<DictationLanguage, RegExp>> = {
  zh: /(?<=^|\s)(?:嗯|呃|那个|就是|然后)(?=[\s，。]|$)/gu,
  ja: /(?<=^|\s)(?:えっと|あの|その)(?=[\s、。]|$)/gu,
};

// Four passes in this order, each taking the commas and whitespace after its words with it.
const kEnglishFillerPasses: readonly RegExp[] = [
  new RegExp(`${wholeWordSource('um', 'umm*|uhh*|erm|ah')}[,\\s]*`, 'giu'),
  new RegExp(`${wholeWordSource('kind of')}[,\\s]*`, 'giu'),
  new RegExp(`${wholeWordSource('you know')}[,\\s]*`, 'giu'),
  new RegExp(`${wholeWordSource('i mean')}[,\\s]*`, 'giu'),
];

export function removeFillerWords(text: string, language: DictationLanguage): string {
  const cjk = kCjkFillers[language];
  if (cjk !== undefined) return text.replace(cjk, '');
  if (language !== 'en') return text;
  return kEnglishFillerPasses.reduce((result, pass) => result.replace(pass, ''), text);
}
