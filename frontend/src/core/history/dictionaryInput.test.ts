import { describe, expect, it } from 'vitest';
import { snippetInputRule, termInputRule } from './dictionaryInput';

const terms = [{ value: 'kubectl' }, { value: 'Zo\u00eb' }];
const snippets = [{ trigger: 'my calendar link' }];

describe('termInputRule', () => {
  it.each([
    ['', { canAdd: false, feedback: '' }],
    ['   ', { canAdd: false, feedback: '' }],
    ['  Kubectl ', { canAdd: false, feedback: 'exists' }],
    ['Zoe\u0308', { canAdd: false, feedback: 'exists' }],
    ['Supabase', { canAdd: true, feedback: '' }],
  ])('%j', (input, rule) => {
    expect(termInputRule(input, terms)).toEqual(rule);
  });
});

describe('snippetInputRule', () => {
  it.each([
    ['', '', { canAdd: false, feedback: '' }],
    ['only trigger', '', { canAdd: false, feedback: 'incomplete' }],
    ['', ' ', { canAdd: false, feedback: 'incomplete' }],
    ['', 'https://x', { canAdd: false, feedback: 'incomplete' }],
    ['trigger', '   ', { canAdd: false, feedback: 'incomplete' }],
    [' My Calendar LINK ', '', { canAdd: false, feedback: 'exists' }],
    ['my calendar link', 'https://x', { canAdd: false, feedback: 'exists' }],
    ['sig', 'Best, Ana', { canAdd: true, feedback: '' }],
  ])('%j + %j', (trigger, replacement, rule) => {
    expect(snippetInputRule(trigger, replacement, snippets)).toEqual(rule);
  });
});
