import { describe, expect, it } from 'vitest';
import type { DictationLanguage, SpeechLanguage } from './dictationLanguages';
import { countWords, guessLanguage, resolveLanguage } from './guessLanguage';

describe('guessLanguage', () => {
  it.each<[string, string, DictationLanguage]>([
    ['a Portuguese marker', 'Obrigado, estou bem', 'pt'],
    ['no marker, no telling letter', 'Gracias', 'en'],
    ['the Spanish ñ', 'Señor', 'es'],
    ['hiragana', 'こんにちは', 'ja'],
    ['kana before kanji', '今日はいい天気', 'ja'],
    ['Hangul', '안녕하세요', 'ko'],
    ['ideographs', '你好世界', 'zh'],
    ['Vietnamese đ', 'Tôi đi học', 'vi'],
    ['Vietnamese tone marks', 'Cảm ơn', 'vi'],
    ['Spanish markers', 'Vamos mañana', 'es'],
    ['Italian markers', 'perché no', 'it'],
    ['French markers', 'je viens demain', 'fr'],
    ['an apostrophe separates words', "c'est pas grave", 'fr'],
    ['German markers', 'ich komme heute', 'de'],
    ['Dutch markers', 'ik kom morgen', 'nl'],
    ['Portuguese before Spanish', 'muy obrigado', 'pt'],
    ['German before Dutch', 'ik und', 'de'],
    ['digits separate words', 'ich2go', 'de'],
    ['markers in capitals', 'ICH BIN HIER', 'de'],
    ['a marker inside a longer word does not count', 'Pasta', 'en'],
    ['the German ß', 'Straße', 'de'],
    ['the French ç', 'Ça va', 'fr'],
    ['the Italian grave accent', 'caffè', 'it'],
    ['umlaut before ñ', 'Müller Señor', 'de'],
    ['plain English', 'Hello there, how are you?', 'en'],
  ])('%s: %s', (_case, text, expected) => {
    expect(guessLanguage(text)).toBe(expected);
  });

  it('answers the fallback for blank and marker-free text', () => {
    expect(guessLanguage('   ', 'de')).toBe('de');
    expect(guessLanguage('', 'ja')).toBe('ja');
    expect(guessLanguage('Hello', 'fr')).toBe('fr');
    expect(guessLanguage('Hello')).toBe('en');
  });
});

describe('resolveLanguage', () => {
  it('keeps a chosen language and guesses for "auto", with English as the fallback', () => {
    expect(resolveLanguage('de', 'obrigado')).toBe('de');
    expect(resolveLanguage('auto', 'obrigado')).toBe('pt');
    expect(resolveLanguage('auto', '')).toBe('en');
  });
});

describe('countWords', () => {
  it.each<[string, SpeechLanguage, number]>([
    ['今日は 良い天気', 'auto', 7],
    ['  hello   world ', 'en', 2],
    ['', 'en', 0],
    [' \n\t ', 'auto', 0],
    ['你好，世界。', 'zh', 6],
    ['안녕 하세요', 'ko', 5],
    ['👍 ok', 'ja', 3],
    ['hello, world!\nsecond line', 'auto', 4],
    // The setting wins over the script.
    ['你好 世界', 'de', 2],
  ])('%j in %s counts %i', (text, language, expected) => {
    expect(countWords(text, language)).toBe(expected);
  });
});
