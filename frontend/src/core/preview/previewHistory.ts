// The browser preview's history: one JSON array of LocalSession records in
// local storage, newest saved first, at most 100 entries. A damaged record is
// repaired silently: text that is not a JSON array is removed, entries of the
// wrong shape are dropped and the rest written back.
//
// Every operation reads, changes and writes the record in one synchronous
// step (no await in between), so calls started together in this page cannot
// overwrite each other's entries.
import type { LocalSession } from '../bridge/types/serviceTypes';
import { dictationLanguages } from '../cleanup/dictationLanguages';
import { dictationModes } from '../settings/settingsRecord';

export const PREVIEW_HISTORY_KEY = 'sevanto-local-sessions';
export const PREVIEW_HISTORY_LIMIT = 100;
const kDayMs = 86_400_000;

const kModes = new Set<string>(dictationModes);
const kLanguages = new Set<string>(dictationLanguages);
const kPrivacyModes = new Set(['local-only', 'nimbrel']);
const kProviders = new Set(['local-whisper', 'nimbrel']);

/** Whether a stored entry has the shape the preview keeps; `summary` is not examined. */
export function isStoredSession(value: unknown): value is LocalSession {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return false;
  const entry = value as Record<string, unknown>;
  const isText = (key: string) => typeof entry[key] === 'string';
  const isOneOf = (key: string, allowed: Set<string>) => isText(key) && allowed.has(entry[key] as string);
  return (
    isText('id') &&
    isText('title') &&
    isOneOf('mode', kModes) &&
    isOneOf('language', kLanguages) &&
    isOneOf('privacyMode', kPrivacyModes) &&
    isOneOf('provider', kProviders) &&
    isText('createdAt') &&
    typeof entry.durationSeconds === 'number' &&
    typeof entry.wordCount === 'number' &&
    isText('text') &&
    (entry.rawText === undefined || isText('rawText'))
  );
}

export interface PreviewHistory {
  list(): LocalSession[];
  save(session: LocalSession): void;
  prune(maxAgeDays: number | null, maxCount: number): { deleted: number };
  remove(sessionId: string): void;
  clear(): void;
}

export function createPreviewHistory(storage: () => Storage | null, now: () => number): PreviewHistory {
  function write(store: Storage, entries: LocalSession[]): void {
    if (entries.length === 0) store.removeItem(PREVIEW_HISTORY_KEY);
    else store.setItem(PREVIEW_HISTORY_KEY, JSON.stringify(entries.slice(0, PREVIEW_HISTORY_LIMIT)));
  }

  function listFrom(store: Storage): LocalSession[] {
    const text = store.getItem(PREVIEW_HISTORY_KEY);
    if (text === null || text === '') return [];
    let stored: unknown;
    try {
      stored = JSON.parse(text);
    } catch {
      stored = undefined;
    }
    if (!Array.isArray(stored)) {
      store.removeItem(PREVIEW_HISTORY_KEY);
      return [];
    }
    const kept = stored.filter(isStoredSession);
    if (kept.length !== stored.length) write(store, kept);
    return kept.slice(0, PREVIEW_HISTORY_LIMIT);
  }

  return {
    list() {
      const store = storage();
      return store === null ? [] : listFrom(store);
    },
    save(session) {
      const store = storage();
      if (store === null) return;
      const others = listFrom(store).filter((entry) => entry.id !== session.id);
      write(store, [session, ...others]);
    },
    prune(maxAgeDays, maxCount) {
      const store = storage();
      if (store === null) return { deleted: 0 };
      const listed = listFrom(store);
      const cutoff = maxAgeDays === null ? null : new Date(now() - maxAgeDays * kDayMs).toISOString();
      const kept = listed.filter((entry) => cutoff === null || entry.createdAt >= cutoff).slice(0, maxCount);
      write(store, kept);
      return { deleted: listed.length - kept.length };
    },
    remove(sessionId) {
      const store = storage();
      if (store === null) return;
      write(store, listFrom(store).filter((entry) => entry.id !== sessionId));
    },
    clear() {
      storage()?.removeItem(PREVIEW_HISTORY_KEY);
    },
  };
}
