// The settings record in local storage: read once per need (no cache), with
// the migration from the older keys, and written whole.
import { normalizeSettings } from './normalizeSettings';
import { defaultSettings, settingsKeys, type SettingsRecord } from './settingsRecord';

/** The current record; the only key written. */
export const SETTINGS_KEY = 'sevanto-settings-v4';
/** Older records, read in this order when the current one is absent; removed at every save. */
export const OLDER_SETTINGS_KEYS = ['sevanto-settings-v3', 'sevanto-settings-v2', 'sevanto-settings'] as const;

export type Warn = (message: string, error: unknown) => void;

/** Why a save did not reach the storage (full, blocked). */
export interface SaveFailure {
  readonly reason: unknown;
}

export interface SettingsStorage {
  /** The stored record checked field by field, or the defaults; never fails and removes nothing. */
  load(): SettingsRecord;
  /** Writes the whole record under the current key, then removes the older keys; answers the failure, or null. */
  save(record: SettingsRecord): SaveFailure | null;
  /** Reads the record, changes the given keys and writes it back; answers the record written. */
  update(change: Partial<SettingsRecord>): SettingsRecord;
}

// The record with its keys in the order a save writes them.
function inSavedOrder(record: SettingsRecord): Record<string, unknown> {
  const ordered: Record<string, unknown> = {};
  for (const key of settingsKeys) ordered[key] = record[key];
  const { dictation, pasteLast, activationMode } = record.hotkeys;
  ordered.hotkeys = { dictation, pasteLast, activationMode };
  const { autoPolish, spokenPunctuation, fillerWords, smartCapitalization } = record.localProcessing;
  ordered.localProcessing = { autoPolish, spokenPunctuation, fillerWords, smartCapitalization };
  return ordered;
}

/**
 * `localStorage` answers the page's storage or null where it has none (then
 * load answers the defaults and save does nothing). Failures go to `warn`.
 */
export function createSettingsStorage(
  localStorage: () => Storage | null,
  warn: Warn = (message, error) => console.warn(message, error),
): SettingsStorage {
  const load = (): SettingsRecord => {
    try {
      const storage = localStorage();
      if (storage === null) return defaultSettings();
      const current = storage.getItem(SETTINGS_KEY);
      if (current !== null) return normalizeSettings(JSON.parse(current), false);
      for (const key of OLDER_SETTINGS_KEYS) {
        const older = storage.getItem(key);
        // A broken older record is not passed over for the next one.
        if (older !== null && older !== '') return normalizeSettings(JSON.parse(older), true);
      }
      return defaultSettings();
    } catch (error) {
      warn('settingsStore: load failed, using defaults', error);
      return defaultSettings();
    }
  };

  const save = (record: SettingsRecord): SaveFailure | null => {
    try {
      const storage = localStorage();
      if (storage === null) return null;
      storage.setItem(SETTINGS_KEY, JSON.stringify(inSavedOrder(record)));
      // Only now: an older record still unread would otherwise be lost.
      for (const key of OLDER_SETTINGS_KEYS) storage.removeItem(key);
      return null;
    } catch (error) {
      warn('settingsStore: save failed', error);
      return { reason: error };
    }
  };

  return {
    load,
    save,
    update(change) {
      const record = { ...load(), ...change };
      save(record);
      return record;
    },
  };
}

export function setLaunchAtLoginPending(storage: SettingsStorage, pending: boolean): void {
  storage.update({ launchAtLoginPending: pending });
}

export function setLaunchAtLoginAskLater(storage: SettingsStorage, askLater: boolean): void {
  storage.update({ launchAtLoginAskLater: askLater });
}
