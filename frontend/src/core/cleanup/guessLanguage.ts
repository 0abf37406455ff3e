// Guessing a finished text's language, for dictations whose speech language
// is "auto". Scripts decide first, then marker words, then telling letters;
// English has no markers and is the usual fallback.
import { isCjkLanguage, type DictationLanguage, type SpeechLanguage } from './dictationLanguages';

const kVietnameseLetters = /[ăĂđĐơƠưƯ\u1EA0-\u1EF9]/u;
// Everything outside these letters separates words, apostrophes and digits included.
const kWordSeparators = /[^a-z\u00C0-\u024F\u1E00-\u1EFF]+/u;

// Tried in this order; the first language with a marker among the words wins.
const kMarkerWords: readonly (readonly [DictationLanguage, ReadonlySet<string>])[] = (
  [
    ['pt', 'não você vocês são estão ação ações obrigado obrigada muito pela hoje isso preciso estou também nós'],
    ['es', 'más está están muy también así qué sé esto vamos necesito mañana voy estoy tengo tiene puedo puede hacer nosotros ustedes'],
    ['it', 'che più però perché così gli degli della delle nella anche molto questo questa già sono abbiamo siamo dobbiamo nostro vostro'],
    ['fr', 'je pas avons une très déjà pourquoi avec dans cette être demain français cela faut alors toujours beaucoup aussi parce notre votre sais était étaient'],
    ['de', 'ich eine einen nicht ist sind und auch noch wir haben habe werden gewesen wurde dass gestern heute kann sehr'],
    ['nl', 'een het niet dit ook maar zijn hebben heb kunnen nog ik alsjeblieft moeten omdat deze daarom'],
  ] as const
).map(([language, words]) => [language, new Set(words.split(' '))] as const);

const kTellingLetters: readonly (readonly [DictationLanguage, RegExp])[] = [
  ['de', /[äöüßÄÖÜ]/u],
  ['es', /[ñÑ¡¿]/u],
  ['fr', /[çœæÇŒÆ]/u],
  ['it', /[àèéìòùÀÈÉÌÒÙ]/u],
];

export function guessLanguage(text: string, fallback: DictationLanguage = 'en'): DictationLanguage {
  const trimmed = text.trim();
  if (trimmed === '') return fallback;
  // Kana before ideographs: Japanese text mixes both.
  if (/[\u3040-\u30FF]/u.test(trimmed)) return 'ja';
  if (/[\uAC00-\uD7AF]/u.test(trimmed)) return 'ko';
  if (/[\u3400-\u9FFF]/u.test(trimmed)) return 'zh';
  if (kVietnameseLetters.test(trimmed)) return 'vi';

  const words = new Set(trimmed.toLowerCase().split(kWordSeparators));
  for (const [language, markers] of kMarkerWords) {
    for (const word of words) if (markers.has(word)) return language;
  }
  for (const [language, letters] of kTellingLetters) if (letters.test(trimmed)) return language;
  return fallback;
}

/** The setting itself, or for "auto" the language guessed from the text (English when nothing tells). */
export function resolveLanguage(setting: SpeechLanguage, text: string): DictationLanguage {
  return setting === 'auto' ? guessLanguage(text, 'en') : setting;
}

/** Characters (code points, punctuation included, whitespace not) for Chinese, Japanese and Korean; words elsewhere. */
export function countWords(text: string, setting: SpeechLanguage): number {
  const trimmed = text.trim();
  if (trimmed === '') return 0;
  if (isCjkLanguage(resolveLanguage(setting, trimmed))) return Array.from(trimmed.replace(/\s+/g, '')).length;
  return trimmed.split(/\s+/).filter((piece) => piece !== '').length;
}
