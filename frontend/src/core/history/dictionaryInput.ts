// What the dictionary view's inputs allow: whether an addition is enabled and
// which feedback the field shows.
import type { DictionaryTerm, Snippet } from '../settings/settingsRecord';
import { normalizeForCompare } from './historyFilter';

export type TermFeedback = '' | 'exists';
export type SnippetFeedback = '' | 'exists' | 'incomplete';

export interface InputRule<Feedback extends string> {
  readonly canAdd: boolean;
  readonly feedback: Feedback;
}

export function termInputRule(input: string, terms: readonly Pick<DictionaryTerm, 'value'>[]): InputRule<TermFeedback> {
  const typed = normalizeForCompare(input);
  const exists = typed !== '' && terms.some((term) => normalizeForCompare(term.value) === typed);
  return { canAdd: typed !== '' && !exists, feedback: exists ? 'exists' : '' };
}

export function snippetInputRule(
  trigger: string,
  replacement: string,
  snippets: readonly Pick<Snippet, 'trigger'>[],
): InputRule<SnippetFeedback> {
  const typed = normalizeForCompare(trigger);
  const exists = typed !== '' && snippets.some((snippet) => normalizeForCompare(snippet.trigger) === typed);
  const canAdd = typed !== '' && replacement.trim() !== '' && !exists;
  if (exists) return { canAdd, feedback: 'exists' };
  const typedSomething = trigger.length > 0 || replacement.length > 0;
  return { canAdd, feedback: typedSomething && !canAdd ? 'incomplete' : '' };
}
