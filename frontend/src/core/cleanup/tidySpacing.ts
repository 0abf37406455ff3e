// Spacing around line breaks and punctuation marks, always applied when the
// text is polished.
import { isCjkLanguage, type DictationLanguage } from './dictationLanguages';

function tidyCjkSpacing(text: string): string {
  return text
    .replace(/[ \t]+/g, ' ')
    .replace(/[ \t]*\n[ \t]*/g, '\n')
    .replace(/\s+(?=[，。！？、：；])/g, '')
    .replace(/(?<=[，。！？、：；])\s+/g, '')
    .replace(/\n{3,}/g, '\n\n')
    .trim();
}

// "3.5", "10:30" and "1,000" keep their marks tight: a space there would turn
// a dictated number or time into two.
function spaceAfterMark(mark: string, offset: number, text: string): string {
  const isNumberMark = mark === '.' || mark === ',' || mark === ':';
  if (isNumberMark && /\p{Nd}/u.test(text[offset - 1] ?? '') && /\p{Nd}/u.test(text[offset + 1] ?? '')) return mark;
  return `${mark} `;
}

function tidyLatinSpacing(text: string): string {
  return text
    .replace(/[ \t]+/g, ' ')
    .replace(/[ \t]*\n[ \t]*/g, '\n')
    .replace(/\s+(?=[,.!?;:])/g, '')
    .replace(/,{2,}/g, ',')
    .replace(/\.{2,}/g, '.')
    .replace(/[,.!?;:](?=\S)/g, spaceAfterMark)
    .replace(/\n{3,}/g, '\n\n')
    .trim();
}

export function tidySpacing(text: string, language: DictationLanguage): string {
  return isCjkLanguage(language) ? tidyCjkSpacing(text) : tidyLatinSpacing(text);
}
