// Filler words. Chinese and Japanese have their own lists; the English list
// applies to English alone, since its words are real words elsewhere ("um"
// in German and Portuguese). Other languages keep their text as spoken.
import type { DictationLanguage } from './dictationLanguages';
import { wholeWordSource } from './wholeWords';
import { FoldedText, matchingAt, replaceAtStarts, type MatchAt } from './wordIndex';

// Removed where one stands at the start or after whitespace (which stays) and
// is followed by whitespace, the language's comma or full stop, or the end.
const kCjkFillers: Partial<Record<DictationLanguage, RegExp>> = {
  zh: /(?<=^|\s)(?:嗯|呃|那个|就是|然后)(?=[\s，。]|$)/gu,
  ja: /(?<=^|\s)(?:えっと|あの|その)(?=[\s、。]|$)/gu,
};

// Four passes in this order, each taking the commas and whitespace after its
// words with it. Each is tried only at the words its fillers begin with.
const kEnglishFillerPasses: readonly { readonly matchAt: MatchAt; readonly startsWith: readonly string[] }[] = [
  { matchAt: matchingAt(new RegExp(`${wholeWordSource('um', 'umm*|uhh*|erm|ah')}[,\\s]*`, 'iu')), startsWith: ['um', 'uh', 'erm', 'ah'] },
  { matchAt: matchingAt(new RegExp(`${wholeWordSource('kind of')}[,\\s]*`, 'iu')), startsWith: ['kind'] },
  { matchAt: matchingAt(new RegExp(`${wholeWordSource('you know')}[,\\s]*`, 'iu')), startsWith: ['you'] },
  { matchAt: matchingAt(new RegExp(`${wholeWordSource('i mean')}[,\\s]*`, 'iu')), startsWith: ['i'] },
];

export function removeFillerWords(text: string, language: DictationLanguage): string {
  const cjk = kCjkFillers[language];
  if (cjk !== undefined) return text.replace(cjk, '');
  if (language !== 'en') return text;
  let result = text;
  for (const { matchAt, startsWith } of kEnglishFillerPasses) {
    result = replaceAtStarts(result, new FoldedText(result).startsOfWordsBeginning(...startsWith), matchAt, () => '');
  }
  return result;
}
