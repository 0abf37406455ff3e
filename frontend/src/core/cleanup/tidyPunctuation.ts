// Apostrophes, the English lone "i" and the closing mark, always applied when
// the text is polished.
import { isCjkLanguage, type DictationLanguage } from './dictationLanguages';
import { loneLowerCaseI } from './wholeWords';
import { FoldedText, matchingAt, replaceAtStarts } from './wordIndex';

const kLoneLowerCaseIAt = matchingAt(loneLowerCaseI);

const kClosingMarks = new Set(['.', '!', '?', '。', '！', '？']);

/** Appends `mark` to the trimmed text unless it is empty or already ends a sentence. */
export function closeSentence(text: string, mark: string): string {
  const trimmed = text.trim();
  if (trimmed === '' || kClosingMarks.has(trimmed.at(-1)!)) return trimmed;
  return trimmed + mark;
}

/** "i" as a word of its own (also the "i" of "i'm", "i'll") becomes "I"; only English has that word. */
export function capitalizeLoneI(text: string): string {
  return replaceAtStarts(text, new FoldedText(text).startsOfWord('i'), kLoneLowerCaseIAt, () => 'I');
}

export function tidyPunctuation(text: string, language: DictationLanguage): string {
  if (isCjkLanguage(language)) return closeSentence(text, language === 'ko' ? '.' : '。');
  // An apostrophe takes no space before or after it.
  let result = text.replace(/\s+'\s*/g, "'");
  if (language === 'en') result = capitalizeLoneI(result);
  return closeSentence(result, '.');
}
