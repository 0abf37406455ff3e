// The main window's settings as state: read once at start, changed by the
// views, and saved on every change of a user-editable key. A save reads the
// stored record again and takes every other key from it (the bookkeeping, the
// Nimbrel lock and consent, the start-at-login flags), so a key that a
// single-field writer changed meanwhile is never overwritten by stale state.
import { normalizeHotkeys } from '../hotkeys/hotkeySettings';
import { createStore, type Unsubscribe } from '../store/createStore';
import { normalizeLocalProcessing } from './normalizeSettings';
import { userEditableKeys, type SettingsRecord, type UserEditableKey } from './settingsRecord';
import type { SaveFailure, SettingsStorage } from './settingsStorage';

export type SettingsChange = Partial<Pick<SettingsRecord, UserEditableKey>>;

export interface SettingsStore {
  getSnapshot(): SettingsRecord;
  subscribe(listener: () => void): Unsubscribe;
  /** The save after the first display: writes the state (and so the migrated record) under the current key. */
  saveNow(): void;
  /** Changes user-editable keys; saves when any value differs. Hotkeys and processing switches are normalised. */
  change(change: SettingsChange): void;
  /** The user accepted the Nimbrel consent dialog. */
  acceptNimbrelConsent(): void;
  /** Locks the Nimbrel service off: stored at once, and the mode goes back to local. */
  lockNimbrel(): void;
  unlockNimbrel(): void;
  /** The usage-statistics opt-in, stored at once. */
  setUsageStats(enabled: boolean): void;
  /** The start-at-login flags, stored at once. */
  writeStored(change: Partial<Pick<SettingsRecord, 'launchAtLoginPending' | 'launchAtLoginAskLater'>>): void;
  /** The record as stored now, with what other writers changed meanwhile. */
  readStored(): SettingsRecord;
  /** Hears every save of the state that did not reach the storage (full, blocked). */
  onSaveFailed(listener: (failure: SaveFailure) => void): Unsubscribe;
}

type Action =
  | { readonly type: 'changed'; readonly change: SettingsChange }
  | { readonly type: 'stored'; readonly change: Partial<SettingsRecord> };

function reduce(state: SettingsRecord, action: Action): SettingsRecord {
  const differs = Object.entries(action.change).some(
    ([key, value]) => !Object.is(state[key as keyof SettingsRecord], value),
  );
  return differs ? { ...state, ...action.change } : state;
}

function editableValues(record: SettingsRecord): SettingsChange {
  const values: Record<string, unknown> = {};
  for (const key of userEditableKeys) values[key] = record[key];
  return values as SettingsChange;
}

/** `now` gives the lock's time; the record is read from `storage` once, here. */
export function createSettingsStore(storage: SettingsStorage, now: () => number): SettingsStore {
  // The storage answers a record already checked field by field.
  const store = createStore(reduce, storage.load());

  const saveFailureListeners = new Set<(failure: SaveFailure) => void>();
  const saveState = () => {
    const stored = storage.load();
    const failure = storage.save({ ...stored, ...editableValues(store.getSnapshot()), selectedMode: 'message' });
    if (failure !== null) for (const listener of [...saveFailureListeners]) listener(failure);
  };

  const change = (values: SettingsChange) => {
    const normalized: SettingsChange = {
      ...values,
      ...(values.hotkeys !== undefined && { hotkeys: normalizeHotkeys(values.hotkeys) }),
      ...(values.localProcessing !== undefined && { localProcessing: normalizeLocalProcessing(values.localProcessing) }),
    };
    const before = store.getSnapshot();
    store.dispatch({ type: 'changed', change: normalized });
    if (store.getSnapshot() !== before) saveState();
  };

  // A single-field write: on disk at once, and into the state where it shows.
  const write = (stored: Partial<SettingsRecord>, editable: SettingsChange = {}) => {
    storage.update(stored);
    store.dispatch({ type: 'stored', change: stored });
    change(editable);
  };

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    saveNow: saveState,
    change,
    acceptNimbrelConsent: () => write({ nimbrelConsentAccepted: true }),
    lockNimbrel() {
      const at = new Date(now()).toISOString();
      write({ nimbrelLocked: true, nimbrelLockedAt: at, transcriptionMode: 'local' }, { transcriptionMode: 'local' });
    },
    unlockNimbrel: () => write({ nimbrelLocked: false, nimbrelLockedAt: null }),
    setUsageStats: (enabled) => write({ anonymousUsageStatsEnabled: enabled }, { anonymousUsageStatsEnabled: enabled }),
    writeStored: (change) => write(change),
    readStored: () => storage.load(),
    onSaveFailed(listener) {
      saveFailureListeners.add(listener);
      return () => saveFailureListeners.delete(listener);
    },
  };
}
