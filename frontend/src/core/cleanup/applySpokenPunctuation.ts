// Spoken punctuation commands: the English table for every language, then
// the Chinese or Japanese table for those languages.
import type { DictationLanguage } from './dictationLanguages';
import { replaceEachWholeWord } from './replaceEachWholeWord';

const kEnglishCommands: readonly (readonly [spoken: string, mark: string])[] = [
  ['new paragraph', '\n\n'],
  ['new line', '\n'],
  ['comma', ','],
  ['period', '.'],
  ['full stop', '.'],
  ['question mark', '?'],
  ['exclamation mark', '!'],
  ['colon', ':'],
  ['semicolon', ';'],
  ['dash', '-'],
];

// Chinese and Japanese words are not separated by spaces, so these replace every occurrence.
const kLanguageCommands: Partial<Record<DictationLanguage, readonly (readonly [spoken: string, mark: string])[]>> = {
  zh: [
    ['换行', '\n'],
    ['新段落', '\n\n'],
    ['逗号', '，'],
    ['句号', '。'],
    ['问号', '？'],
    ['感叹号', '！'],
    ['冒号', '：'],
  ],
  ja: [
    ['改行', '\n'],
    ['句点', '。'],
    ['読点', '、'],
    ['疑問符', '？'],
  ],
};

// No mark holds a "$", so each stands for itself.
const kEnglishRules = kEnglishCommands.map(([spoken, mark]) => ({ phrase: spoken, replacement: mark }));

export function applySpokenPunctuation(text: string, language: DictationLanguage): string {
  let result = replaceEachWholeWord(text, kEnglishRules);
  for (const [spoken, mark] of kLanguageCommands[language] ?? []) result = result.replaceAll(spoken, mark);
  return result;
}
