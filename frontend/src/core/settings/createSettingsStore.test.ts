import { describe, expect, it } from 'vitest';
import { FIXED_NOW, MemoryStorage } from '../testing/createFakePage';
import { createSettingsStore } from './createSettingsStore';
import { defaultSettings } from './settingsRecord';
import { createSettingsStorage, setLaunchAtLoginPending } from './settingsStorage';

function setUp(records: Record<string, unknown> = {}) {
  const storage = new MemoryStorage();
  for (const [key, value] of Object.entries(records)) storage.setItem(key, JSON.stringify(value));
  const settings = createSettingsStorage(() => storage, () => {});
  const stored = () => JSON.parse(storage.getItem('sevanto-settings-v4') ?? 'null');
  return { storage, settings, stored, store: () => createSettingsStore(settings, () => FIXED_NOW) };
}

describe('the main window settings store', () => {
  it('writes the defaults with the message mode after the first display of an empty storage', () => {
    const { store, stored } = setUp();
    const settings = store();
    expect(settings.getSnapshot()).toEqual(defaultSettings());
    settings.saveNow();
    expect(stored()).toEqual(defaultSettings());
  });

  it('keeps an upgrade from v2 whole: the privacy lock, consent, start-at-login and bookkeeping survive the first save', () => {
    const v2 = {
      language: 'de',
      selectedMode: 'email',
      transcriptionMode: 'nimbrel',
      nimbrelConsentAccepted: true,
      nimbrelLocked: true,
      nimbrelLockedAt: '2025-05-01T10:00:00.000Z',
      launchAtLoginPending: true,
      launchAtLoginAskLater: true,
      anonymousUsageStatsEnabled: true,
      analyticsFirstOpenSent: true,
      installFirstOpenedAt: '2025-04-01T08:00:00.000Z',
      installCensusFirstOpenReported: true,
      hotkeys: { dictation: 'Alt+Shift+D', activationMode: 'hold' },
    };
    const { store, stored, storage } = setUp({ 'sevanto-settings-v2': v2 });
    const settings = store();
    expect(settings.getSnapshot()).toMatchObject({ language: 'auto', transcriptionMode: 'local', nimbrelLocked: true });
    settings.saveNow();
    expect(storage.getItem('sevanto-settings-v2')).toBeNull();
    expect(stored()).toMatchObject({
      language: 'auto',
      selectedMode: 'message',
      transcriptionMode: 'local',
      nimbrelConsentAccepted: true,
      nimbrelLocked: true,
      nimbrelLockedAt: '2025-05-01T10:00:00.000Z',
      launchAtLoginPending: true,
      launchAtLoginAskLater: true,
      anonymousUsageStatsEnabled: true,
      analyticsFirstOpenSent: true,
      installFirstOpenedAt: '2025-04-01T08:00:00.000Z',
      installCensusFirstOpenReported: true,
      hotkeys: { dictation: 'Alt+Shift+D', pasteLast: 'CommandOrControl+Shift+V', activationMode: 'hold' },
    });
  });

  it('saves every change and reloads it, normalising hotkeys and switches', () => {
    const { store, settings } = setUp();
    const first = store();
    let notified = 0;
    first.subscribe(() => (notified += 1));
    first.change({
      displayLocale: 'ja',
      microphoneName: 'USB Mic',
      hotkeys: { dictation: 'Shift+A', pasteLast: 'Alt+P', activationMode: 'hold' },
      localProcessing: { autoPolish: false } as never,
      dictionary: [{ id: 'term_1', value: 'Hestora', language: 'en', createdAt: '2025-06-01T12:00:00.000Z' }],
    });
    first.change({ displayLocale: 'ja' });
    expect(notified).toBe(1);
    expect(first.getSnapshot().hotkeys).toEqual({
      dictation: 'CommandOrControl+Shift+Space', pasteLast: 'Alt+P', activationMode: 'hold' });
    expect(first.getSnapshot().localProcessing.fillerWords).toBe(true);
    expect(settings.load()).toEqual(first.getSnapshot());
    expect(store().getSnapshot()).toEqual(first.getSnapshot());
  });

  it('never writes stale state over a key another writer changed meanwhile', () => {
    const { store, settings, stored } = setUp();
    const main = store();
    setLaunchAtLoginPending(settings, true);
    settings.update({ analyticsFirstOpenSent: true });
    main.change({ appearanceMode: 'dark' });
    expect(stored()).toMatchObject({ appearanceMode: 'dark', launchAtLoginPending: true, analyticsFirstOpenSent: true });
  });

  it('stores the Nimbrel lock, consent and statistics opt-in at once, and shows them', () => {
    const { store, stored } = setUp({
      'sevanto-settings-v4': { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true },
    });
    const main = store();
    main.lockNimbrel();
    expect(stored()).toMatchObject({ nimbrelLocked: true, nimbrelLockedAt: '2025-06-01T12:00:00.000Z',
      transcriptionMode: 'local' });
    expect(main.getSnapshot()).toMatchObject({ nimbrelLocked: true, transcriptionMode: 'local' });
    main.unlockNimbrel();
    main.setUsageStats(true);
    expect(stored()).toMatchObject({ nimbrelLocked: false, nimbrelLockedAt: null, anonymousUsageStatsEnabled: true });
    expect(main.getSnapshot()).toMatchObject({ nimbrelLocked: false, anonymousUsageStatsEnabled: true });
  });
});
