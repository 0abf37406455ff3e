// What a speech recogniser tends to make of silence or noise. The hotkey test
// must not count such a text as words the user said.

/** Compared after `normalizePhrase`. */
export const hallucinationPhrases: readonly string[] = [
  'you',
  'thank you',
  'thanks',
  'thanks for watching',
  'thank you for watching',
  'bye',
  'okay',
  'hmm',
  'mm',
  'danke',
  'danke schön',
  'untertitel',
  'untertitelung des zdf',
  'vielen dank',
  'merci',
  'sous-titres',
  'sous-titrage',
  'gracias',
  'subtítulos',
  'grazie',
  'sottotitoli',
  'bedankt',
  'ondertitels',
  'obrigado',
  'obrigada',
  'legendas',
  '谢谢',
  '谢谢观看',
  '字幕',
  'ありがとうございました',
  'ご視聴ありがとうございました',
  '감사합니다',
  '시청해 주셔서 감사합니다',
  '자막',
  // Credits and channel pleas that subtitled videos in the training data end with.
  'subtitles by the amara.org community',
  'amara.org',
  '字幕由amara.org社区提供',
  '请不吝点赞 订阅 转发 打赏支持明镜与点点栏目',
];

const kMaxWords = 6;
const kMaxWideCharacters = 20;

const kEdgeRun = /^[\s.,!?。！？"'「」]+|[\s.,!?。！？"'「」]+$/gu;
const kSentenceMarks = /[。！？.!?]+/u;
const kSpacesAndMarks = /[\s。！？.!?]+/u;
const kWideCharacter = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Hangul}]/gu;

const phraseSet = new Set(hallucinationPhrases);

/** NFKC, lower case, without leading or trailing blanks and sentence marks, inner blanks as one space. */
export function normalizePhrase(text: string): string {
  return text.normalize('NFKC').trim().toLowerCase().replace(kEdgeRun, '').replace(/\s+/gu, ' ');
}

function isOnePhraseRepeated(pieces: readonly string[]): boolean {
  const normalized = pieces.map(normalizePhrase).filter((piece) => piece !== '');
  const first = normalized[0];
  return first !== undefined && phraseSet.has(first) && normalized.every((piece) => piece === first);
}

/** A short text that is one of the phrases, or one phrase said again and again. */
export function isLikelyHallucination(text: string): boolean {
  const normalized = normalizePhrase(text);
  if (normalized === '') return false;
  if (normalized.split(' ').length > kMaxWords) return false;
  if ((normalized.match(kWideCharacter) ?? []).length > kMaxWideCharacters) return false;
  if (phraseSet.has(normalized)) return true;
  const composed = text.normalize('NFKC');
  return isOnePhraseRepeated(composed.split(kSentenceMarks)) || isOnePhraseRepeated(composed.split(kSpacesAndMarks));
}
