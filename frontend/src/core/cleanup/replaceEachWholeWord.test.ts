import { describe, expect, it } from 'vitest';
import { replaceEachWholeWord, type WholeWordRule } from './replaceEachWholeWord';
import { replaceWholeWords } from './wholeWords';

// The plain way: one full search per rule. The fast way must agree with it.
function oneByOne(text: string, rules: readonly WholeWordRule[]): string {
  return rules.reduce((result, rule) => replaceWholeWords(result, rule.phrase, rule.replacement), text);
}

const rule = (phrase: string, replacement: string): WholeWordRule => ({ phrase, replacement });

describe('replaceEachWholeWord', () => {
  it.each<[string, string, WholeWordRule[], string]>([
    ['the long s folds to s', 'the ſun', [rule('sun', 'Sun')], 'the Sun'],
    ['the Kelvin sign folds to k', '\u212Aelvin', [rule('kelvin', 'Kelvin')], 'Kelvin'],
    ['a later rule sees an earlier one’s word', 'aa', [rule('aa', 'bb'), rule('bb', 'cc')], 'cc'],
    // The first rule builds the index before the replacements join words.
    ['a word joined across a replacement', 'a+b', [rule('qq', 'x'), rule('+', 'z'), rule('azb', 'ok')], 'ok'],
    ['words joined by neighbouring matches of one rule', 'x-x-y', [rule('zz', 'x'), rule('x-', 'q'), rule('qqy', 'done')], 'done'],
    ['a word formed with "$`"', 'b cd', [rule('qq', 'x'), rule('cd', 'a$`'), rule('ab', 'yes')], 'b yes '],
    ['a match that only changes case keeps the index', 'Go go', [rule('GO', 'go'), rule('go', 'went')], 'went went'],
    ['a word the text has lost does not match', 'one', [rule('one', 'two'), rule('one', 'three')], 'two'],
    ['non-ASCII phrases are always searched', 'ÉCOLE', [rule('école', 'École')], 'École'],
    ['a phrase beginning with a mark', 'a #tag', [rule('qq', 'x'), rule('#tag', 'T')], 'a #tag'],
    ['surrogate pairs next to replacements', '𝒜x y', [rule('qq', 'z'), rule('y', 'y𝒜'), rule('y𝒜', 'w')], '𝒜x w'],
  ])('%s', (_case, text, rules, expected) => {
    expect(replaceEachWholeWord(text, rules)).toBe(expected);
    expect(oneByOne(text, rules)).toBe(expected);
  });

  it('agrees with one search per rule on many generated texts and rules', () => {
    let state = 7;
    const random = () => {
      state = (state * 1_103_515_245 + 12_345) % 2 ** 31;
      return state / 2 ** 31;
    };
    const pick = <T,>(items: readonly T[]) => items[Math.floor(random() * items.length)]!;
    const pieces = ['a', 'b', 'A', 'B', 'ab', 'ſ', 's', 'S', '\u212A', 'k', 'é', 'É', '1', '_', ' ', ' ', '-', '+', '.', '$', '𝒜'];
    const replacements = ['', 'a', 'b a', 'X', '$&$&', '$`', "$'", '$$', 'k-', '+s', 'é'];
    const make = (length: number) => Array.from({ length }, () => pick(pieces)).join('');
    const disagreements: unknown[] = [];
    for (let round = 0; round < 250; round += 1) {
      const text = make(4 + Math.floor(random() * 20));
      const rules = Array.from({ length: 1 + Math.floor(random() * 6) }, () => rule(make(1 + Math.floor(random() * 3)), pick(replacements)));
      const fast = replaceEachWholeWord(text, rules);
      const plain = oneByOne(text, rules);
      if (fast !== plain) disagreements.push({ text, rules, fast, plain });
    }
    expect(disagreements).toEqual([]);
  }, 30_000); // thousands of regular expressions: a loaded machine needs more than the default 5 s
});
