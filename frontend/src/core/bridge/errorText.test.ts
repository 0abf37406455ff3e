import { describe, expect, it } from 'vitest';
import { errorText } from './errorText';

describe('errorText', () => {
  it.each([
    ['shell text as given', 'Microphone is busy.', 'Microphone is busy.'],
    ['an Error message', new Error('This action requires the desktop app runtime.'), 'This action requires the desktop app runtime.'],
    ['a blank string', '  ', 'Something went wrong.'],
    ['an Error without message', new Error(''), 'Something went wrong.'],
    ['a non-text value', { code: 7 }, 'Something went wrong.'],
  ])('shows %s', (_case, reason, expected) => {
    expect(errorText(reason)).toBe(expected);
  });
});
