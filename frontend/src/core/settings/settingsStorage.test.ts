import { describe, expect, it, vi } from 'vitest';
import { MemoryStorage } from '../testing/createFakePage';
import { defaultSettings } from './settingsRecord';
import { createSettingsStorage, setLaunchAtLoginAskLater, setLaunchAtLoginPending } from './settingsStorage';

function setUp(records: Record<string, string> = {}) {
  const storage = new MemoryStorage();
  for (const [key, value] of Object.entries(records)) storage.setItem(key, value);
  const warn = vi.fn();
  return { storage, warn, settings: createSettingsStorage(() => storage, warn) };
}

describe('loading the settings record', () => {
  it('answers the defaults with nothing stored, or without local storage at all', () => {
    expect(setUp().settings.load()).toEqual(defaultSettings());
    const warn = vi.fn();
    const none = createSettingsStorage(() => null, warn);
    expect(none.load()).toEqual(defaultSettings());
    none.save(defaultSettings());
    expect(warn).not.toHaveBeenCalled();
  });

  it.each([
    ['sevanto-settings-v3', { language: 'de', quorvelProfile: 'quality', dictionary: ['Hestora'] },
      { language: 'auto', selectedTier: 'slow' }, 'de'],
    ['sevanto-settings-v2', { language: 'fr', quorvelProfile: 'fast', dictionary: ['Hestora'] },
      { language: 'auto', selectedTier: 'fast' }, 'fr'],
    ['sevanto-settings', { language: 'xx', dictionary: ['Hestora'] }, { language: 'auto', selectedTier: 'medium' }, 'en'],
  ])('migrates a record stored only under %s', (key, stored, expected, termLanguage) => {
    const { settings } = setUp({ [key]: JSON.stringify(stored) });
    const record = settings.load();
    expect(record).toMatchObject(expected);
    expect(record.dictionary.map((term) => term.language)).toEqual([termLanguage]);
  });

  it('prefers the current record, then the newest older one that is not empty', () => {
    const current = setUp({
      'sevanto-settings-v4': JSON.stringify({ language: 'it' }),
      'sevanto-settings-v3': JSON.stringify({ displayLocale: 'de' }),
    });
    expect(current.settings.load()).toMatchObject({ language: 'it', displayLocale: 'en' });
    const older = setUp({
      'sevanto-settings-v3': '',
      'sevanto-settings-v2': JSON.stringify({ displayLocale: 'ja' }),
      'sevanto-settings': JSON.stringify({ displayLocale: 'ko' }),
    });
    expect(older.settings.load().displayLocale).toBe('ja');
  });

  it('answers the defaults for a broken record without trying an older one, until a save replaces both', () => {
    const { storage, settings, warn } = setUp({
      'sevanto-settings-v4': '{"language":',
      'sevanto-settings-v3': JSON.stringify({ displayLocale: 'de' }),
    });
    expect(settings.load()).toEqual(defaultSettings());
    expect(warn).toHaveBeenCalledWith('settingsStore: load failed, using defaults', expect.any(SyntaxError));
    settings.save(settings.load());
    expect(storage.getItem('sevanto-settings-v3')).toBeNull();
    expect(JSON.parse(storage.getItem('sevanto-settings-v4') ?? '')).toEqual(defaultSettings());
  });
});

describe('saving the settings record', () => {
  it('writes the whole record as compact JSON in the fixed key order, then removes the older keys', () => {
    const { storage, settings } = setUp({
      'sevanto-settings-v3': '{}',
      'sevanto-settings-v2': '{}',
      'sevanto-settings': '{}',
    });
    const { hotkeys, localProcessing, ...rest } = defaultSettings();
    // The same values handed over in another order.
    const shuffled = {
      localProcessing: { smartCapitalization: true, fillerWords: true, spokenPunctuation: true, autoPolish: true },
      hotkeys: { activationMode: hotkeys.activationMode, pasteLast: hotkeys.pasteLast, dictation: hotkeys.dictation },
      ...Object.fromEntries(Object.entries(rest).reverse()),
    };
    settings.save(shuffled as unknown as ReturnType<typeof defaultSettings>);
    expect(storage.getItem('sevanto-settings-v4')).toBe(JSON.stringify({ ...defaultSettings(), hotkeys, localProcessing }));
    expect(storage.getItem('sevanto-settings-v4')?.startsWith('{"language":"auto","displayLocale":"en",')).toBe(true);
    expect(storage.length).toBe(1);
  });

  it('reports a refused write and keeps what was written before', () => {
    const storage = new MemoryStorage();
    storage.setItem('sevanto-settings-v2', '{"displayLocale":"de"}');
    const full = new Error('QuotaExceededError');
    storage.setItem = () => {
      throw full;
    };
    const warn = vi.fn();
    createSettingsStorage(() => storage, warn).save(defaultSettings());
    expect(warn).toHaveBeenCalledWith('settingsStore: save failed', full);
    expect(storage.getItem('sevanto-settings-v2')).toBe('{"displayLocale":"de"}');
  });

  it('writes single fields over the stored record, migrating it on the way', () => {
    const { storage, settings } = setUp({ 'sevanto-settings-v2': JSON.stringify({ anonymousUsageStatsEnabled: true }) });
    setLaunchAtLoginPending(settings, true);
    setLaunchAtLoginAskLater(settings, true);
    expect(storage.getItem('sevanto-settings-v2')).toBeNull();
    expect(settings.load()).toMatchObject({
      launchAtLoginPending: true,
      launchAtLoginAskLater: true,
      anonymousUsageStatsEnabled: true,
    });
  });
});
