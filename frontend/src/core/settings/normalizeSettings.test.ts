import { describe, expect, it } from 'vitest';
import { normalizeSettings } from './normalizeSettings';
import { defaultSettings, type SettingsRecord } from './settingsRecord';

const png = 'data:image/png;base64,iVBORw0KGgo=';

// One stored current record with `fields`; the keys of the answer that the case looks at.
function repaired(fields: Record<string, unknown>, ...keys: (keyof SettingsRecord)[]) {
  const record = normalizeSettings(fields, false);
  return Object.fromEntries(keys.map((key) => [key, record[key]]));
}

describe('normalizeSettings', () => {
  it('answers the defaults for anything that is not an object', () => {
    for (const value of [null, 'text', 3, [], undefined]) expect(normalizeSettings(value, false)).toEqual(defaultSettings());
    expect(normalizeSettings({ theme: 'old', quorvelProfile: 'fast' }, false)).toEqual(defaultSettings());
  });

  it.each<[string, Record<string, unknown>, (keyof SettingsRecord)[], Record<string, unknown>]>([
    ['Nimbrel without a stored consent counts as consented',
      { transcriptionMode: 'nimbrel' }, ['transcriptionMode', 'nimbrelConsentAccepted'],
      { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true }],
    ['Nimbrel without consent is local', { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: false },
      ['transcriptionMode'], { transcriptionMode: 'local' }],
    ['the lock keeps the mode local and its date',
      { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true, nimbrelLocked: true,
        nimbrelLockedAt: '2025-05-01T10:00:00.000Z' },
      ['transcriptionMode', 'nimbrelLocked', 'nimbrelLockedAt'],
      { transcriptionMode: 'local', nimbrelLocked: true, nimbrelLockedAt: '2025-05-01T10:00:00.000Z' }],
    ['a lock date without the lock is dropped', { nimbrelLocked: false, nimbrelLockedAt: '2025-05-01T10:00:00.000Z' },
      ['nimbrelLockedAt'], { nimbrelLockedAt: null }],
    ['a lock date that is no date is dropped', { nimbrelLocked: true, nimbrelLockedAt: 'yesterday' },
      ['nimbrelLockedAt'], { nimbrelLockedAt: null }],
    ['an unknown mode is local', { transcriptionMode: 'cloud' }, ['transcriptionMode', 'nimbrelConsentAccepted'],
      { transcriptionMode: 'local', nimbrelConsentAccepted: false }],
    ['an avatar alias', { companionAvatar: 'muscle' }, ['companionAvatar'], { companionAvatar: 'marcus' }],
    ['a custom avatar whose picture is SVG',
      { companionAvatar: 'custom', customCompanionAvatar: { dataUrl: 'data:image/svg+xml;base64,PHN2Zz4=' } },
      ['companionAvatar', 'customCompanionAvatar'], { companionAvatar: 'dog', customCompanionAvatar: null }],
    ['a custom avatar with blank name and time',
      { companionAvatar: 'custom', customCompanionAvatar: { dataUrl: ` ${png} `, name: ' ', updatedAt: 3 } },
      ['companionAvatar', 'customCompanionAvatar'],
      { companionAvatar: 'custom',
        customCompanionAvatar: { dataUrl: png, name: 'Custom avatar', updatedAt: '1970-01-01T00:00:00.000Z' } }],
    ['a picture past the longest data URL',
      { customCompanionAvatar: { dataUrl: `data:image/gif;base64,${'A'.repeat(2_100_064)}` } },
      ['customCompanionAvatar'], { customCompanionAvatar: null }],
    ['a position rounded, halves up', { companionPosition: { x: 19999.5, y: -3.5 } }, ['companionPosition'],
      { companionPosition: { x: 20000, y: -3 } }],
    ['a position too far out', { companionPosition: { x: 20000.5, y: 0 } }, ['companionPosition'],
      { companionPosition: null }],
    ['a position that is not finite', { companionPosition: { x: Infinity, y: 0 } }, ['companionPosition'],
      { companionPosition: null }],
    ['a blank microphone', { microphoneName: '  ' }, ['microphoneName'], { microphoneName: null }],
    ['a microphone kept with its spaces', { microphoneName: ' USB Mic ' }, ['microphoneName'],
      { microphoneName: ' USB Mic ' }],
    ['an unknown retention', { historyRetention: 'forever' }, ['historyRetention'], { historyRetention: 'keep-100' }],
    ['values out of their lists',
      { language: 'xx', displayLocale: 'vi', selectedMode: 'poem', selectedTier: 'turbo', appearanceMode: 'neon',
        companionDisplayMode: 'big', companionMotion: 'wild', startSound: 'beep' },
      ['language', 'displayLocale', 'selectedMode', 'selectedTier', 'appearanceMode', 'companionDisplayMode',
        'companionMotion', 'startSound'],
      { language: 'auto', displayLocale: 'en', selectedMode: 'message', selectedTier: 'medium',
        appearanceMode: 'glass-light', companionDisplayMode: 'card', companionMotion: 'natural',
        startSound: 'electro-neon-switch' }],
    ['switches that are no booleans', { localProcessing: { autoPolish: false, fillerWords: 'no' }, onboardingCompleted: 1 },
      ['localProcessing', 'onboardingCompleted'],
      { localProcessing: { autoPolish: false, spokenPunctuation: true, fillerWords: true, smartCapitalization: true },
        onboardingCompleted: false }],
    ['an install date that is no date-time', { installFirstOpenedAt: '1' }, ['installFirstOpenedAt'],
      { installFirstOpenedAt: null }],
    ['an install date with a zone', { installFirstOpenedAt: '2025-06-01T14:00:00+02:00' }, ['installFirstOpenedAt'],
      { installFirstOpenedAt: '2025-06-01T14:00:00+02:00' }],
    ['hotkeys by their own rules', { hotkeys: { dictation: 'Shift+A', pasteLast: 'Alt+P', activationMode: 'push' } },
      ['hotkeys'], { hotkeys: { dictation: 'CommandOrControl+Shift+Space', pasteLast: 'Alt+P', activationMode: 'toggle' } }],
  ])('%s', (_case, fields, keys, expected) => {
    expect(repaired(fields, ...keys)).toEqual(expected);
  });

  it('reads the oldest dictionary form and drops duplicates in any case', () => {
    const record = normalizeSettings({ language: 'en', dictionary: ['Hestora', '  hestora ', '', 7] }, false);
    expect(record.dictionary).toEqual([
      { id: 'legacy-term-0', value: 'Hestora', language: 'en', createdAt: '1970-01-01T00:00:00.000Z' },
    ]);
  });

  it('keeps stored terms and snippets in order, filling what they lack', () => {
    const record = normalizeSettings(
      {
        language: 'auto',
        dictionary: [{ value: ' Jürgen ', language: 'de' }, { id: 'term_1', value: 'Zoë', createdAt: 'then' },
          { value: 'JÜRGEN', language: 'de' }, { value: ' ' }],
        snippets: [{ trigger: ' sig ', replacement: ' Best, Ana ' }, 'sig', { trigger: 'SIG', replacement: 'x' },
          { id: 's', trigger: 'addr', replacement: '', language: 'fr' }],
      },
      false,
    );
    expect(record.dictionary).toEqual([
      { id: 'legacy-term-0', value: 'Jürgen', language: 'de', createdAt: '1970-01-01T00:00:00.000Z' },
      { id: 'term_1', value: 'Zoë', language: 'en', createdAt: 'then' },
    ]);
    expect(record.snippets).toEqual([
      { id: 'legacy-snippet-0', trigger: 'sig', replacement: 'Best, Ana', language: 'en',
        createdAt: '1970-01-01T00:00:00.000Z' },
    ]);
  });

  it('starts a migrated record at the automatic language and takes its tier from the old profile', () => {
    expect.soft(normalizeSettings({ language: 'de', quorvelProfile: 'quality' }, true)).toMatchObject({
      language: 'auto', selectedTier: 'slow' });
    expect.soft(normalizeSettings({ quorvelProfile: 'fast' }, true).selectedTier).toBe('fast');
    expect.soft(normalizeSettings({ quorvelProfile: 'balanced' }, true).selectedTier).toBe('medium');
    expect.soft(normalizeSettings({ quorvelProfile: 'quality', selectedTier: 'fast' }, true).selectedTier).toBe('fast');
    expect.soft(normalizeSettings({ language: 'de', quorvelProfile: 'quality' }, false)).toMatchObject({
      language: 'de', selectedTier: 'medium' });
  });
});
