// Arrow keys inside a radio group move the focus between its options; the
// group is one stop for Tab (its chosen option, else its first).
import type { KeyboardEvent } from 'react';

const steps: Readonly<Record<string, number>> = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

export function moveFocusInRadioGroup(event: KeyboardEvent<HTMLElement>): void {
  const step = steps[event.key] ?? (event.key === 'Home' || event.key === 'End' ? 0 : undefined);
  if (step === undefined) return;
  const options = Array.from(event.currentTarget.querySelectorAll<HTMLElement>('[role="radio"]'));
  const current = options.indexOf(event.target as HTMLElement);
  if (options.length === 0 || current < 0) return;
  event.preventDefault();
  let next = (current + step + options.length) % options.length;
  if (event.key === 'Home') next = 0;
  if (event.key === 'End') next = options.length - 1;
  options[next]?.focus();
}

/** The tab index of an option: only the chosen one (or the first, when none is) is reached by Tab. */
export function rovingTabIndex(isChecked: boolean, index: number, anyChecked: boolean): 0 | -1 {
  return isChecked || (!anyChecked && index === 0) ? 0 : -1;
}
