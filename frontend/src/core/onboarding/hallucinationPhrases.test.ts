import { describe, expect, it } from 'vitest';
import { hallucinationPhrases, isLikelyHallucination, normalizePhrase } from './hallucinationPhrases';

const credit = 'Subtitles by the Amara.org community';
const chineseCredit = '字幕由Amara.org社区提供';
// Exactly 20 Han characters.
const channelPlea = '请不吝点赞 订阅 转发 打赏支持明镜与点点栏目';

describe('isLikelyHallucination', () => {
  it.each<[string, string, boolean]>([
    ['a phrase as the engine writes it', 'Thank you.', true],
    ['full-width letters', 'ＴＨＡＮＫ ＹＯＵ', true],
    ['corner brackets', '「字幕」', true],
    ['shouted with marks on both ends', '  ¡Gracias!! ', false],
    ['German with its umlaut', 'Danke schön!', true],
    ['Korean with its inner space', '시청해 주셔서 감사합니다.', true],
    ['the subtitle credit', credit, true],
    ['the web address alone', 'amara.org', true],
    ['the Chinese credit', chineseCredit, true],
    ['the channel plea, 20 Han characters', channelPlea, true],
    ['one phrase repeated', 'Thanks for watching! Thanks for watching!', true],
    ['one word repeated without marks, 6 words', 'you you you you you you', true],
    ['the same, 7 words', 'you you you you you you you', false],
    ['11 Kana characters', 'ありがとうございました。', true],
    ['22 Kana characters of one repeated phrase', 'ありがとうございました。ありがとうございました。', false],
    ['two different phrases', 'Thank you. Bye.', false],
    ['21 Han characters: the plea and one more', `${channelPlea}吧`, false],
    ['20 Hangul characters of one repeated phrase', '감사합니다 감사합니다 감사합니다 감사합니다', true],
    ['25 Hangul characters of one repeated phrase', '감사합니다 감사합니다 감사합니다 감사합니다 감사합니다', false],
    ['empty', '', false],
    ['only marks', ' ... ', false],
    ['a real sentence', 'Please send the report by Friday.', false],
    ['a real sentence that starts with a phrase', 'Thank you for the report.', false],
  ])('%s: %j → %s', (_name, text, expected) => {
    expect(isLikelyHallucination(text)).toBe(expected);
  });

  it('lists every phrase in its normalised form, so each can match', () => {
    expect(hallucinationPhrases.filter((phrase) => normalizePhrase(phrase) !== phrase)).toEqual([]);
    expect(hallucinationPhrases).toHaveLength(38);
  });
});

describe('normalizePhrase', () => {
  it.each([
    ['  “Okay”  ', '“okay”'],
    ['"Okay."', 'okay'],
    ["'Hmm?'", 'hmm'],
    ['Thanks   for\twatching!!!', 'thanks for watching'],
    ['谢谢观看！', '谢谢观看'],
    ['ＢＹＥ。', 'bye'],
  ])('%j → %j', (text, expected) => {
    expect(normalizePhrase(text)).toBe(expected);
  });
});
