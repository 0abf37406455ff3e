import { describe, expect, it, vi } from 'vitest';
import { dictationLanguageNames } from '../texts/dictationLanguageNames';
import { createSectionNavigation } from './createSectionNavigation';

describe('the settings sections', () => {
  it.each([
    [undefined, 'engine'],
    [null, 'engine'],
    ['privacy', 'privacy'],
  ] as const)('open at %s as %s', (initial, shown) => {
    expect(createSectionNavigation(initial).getSnapshot()).toBe(shown);
  });

  it('switch on a new request, keep the section on an empty one, and tell every change once', () => {
    const told = vi.fn();
    const navigation = createSectionNavigation('hotkeys', told);
    navigation.open('companion');
    navigation.request(null);
    navigation.request('companion');
    navigation.request('privacy');
    expect(navigation.getSnapshot()).toBe('privacy');
    expect(told.mock.calls).toEqual([['companion'], ['privacy']]);
  });
});

describe('the speech languages by their own names', () => {
  it('are the eleven, in NFC', () => {
    expect(Object.values(dictationLanguageNames)).toEqual([
      'English', 'Deutsch', 'Français', 'Español', 'Italiano', 'Nederlands', 'Português', '中文', '日本語', '한국어', 'Tiếng Việt',
    ].map((name) => name.normalize('NFC')));
    for (const name of Object.values(dictationLanguageNames)) expect(name).toBe(name.normalize('NFC'));
    expect(dictationLanguageNames.vi).toHaveLength(10);
  });
});
