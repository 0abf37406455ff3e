import { describe, expect, it } from 'vitest';
import { capitalizeSentenceStarts } from './capitalizeSentences';
import { removeFillerWords } from './removeFillerWords';
import { capitalizeLoneI } from './tidyPunctuation';
import { loneLowerCaseI, wholeWordSource } from './wholeWords';

// The plain ways: one global search over the whole text per pass.
const plainFillerPasses = ['um', 'kind of', 'you know', 'i mean'].map(
  (phrase) => new RegExp(`${wholeWordSource(phrase, phrase === 'um' ? 'umm*|uhh*|erm|ah' : undefined)}[,\\s]*`, 'giu'),
);
const plain = {
  fillers: (text: string) => plainFillerPasses.reduce((result, pass) => result.replace(pass, ''), text),
  loneI: (text: string) => text.replace(loneLowerCaseI, 'I'),
  sentenceStarts: (text: string) => text.replace(/(?<=^|[.!?]\s+|\n)[a-z]/g, (letter) => letter.toUpperCase()),
};

describe('passes tried only where their words begin', () => {
  it('agree with one search over the whole text on many generated texts', () => {
    let state = 3;
    const random = () => {
      state = (state * 1_103_515_245 + 12_345) % 2 ** 31;
      return state / 2 ** 31;
    };
    const pieces = ['um', 'UMM', 'uhh', 'erm', 'ah', 'ahh', 'kind', ' of', 'you', ' know', 'i', 'I', ' mean', 'ſ', '\u212A',
      '\u0130', 'é', '𝒜', 'x', '_', '1', ' ', ' ', ',', '.', '!', '?', '\n', "'", 'um,', 'i\'m'];
    const disagreements: unknown[] = [];
    for (let round = 0; round < 2000; round += 1) {
      const text = Array.from({ length: 2 + Math.floor(random() * 14) }, () => pieces[Math.floor(random() * pieces.length)]).join('');
      const found = { fillers: removeFillerWords(text, 'en'), loneI: capitalizeLoneI(text), sentenceStarts: capitalizeSentenceStarts(text) };
      for (const pass of ['fillers', 'loneI', 'sentenceStarts'] as const) {
        if (found[pass] !== plain[pass](text)) disagreements.push({ pass, text, found: found[pass], plain: plain[pass](text) });
      }
    }
    expect(disagreements).toEqual([]);
  });
});
