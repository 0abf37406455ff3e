// Milestone events not yet sent, kept in local storage so that a failed send
// is tried again at a later start. One entry per event name; at most 50
// entries, none older than 30 days.
import type { AnalyticsPayload } from './analyticsPayload';

export const ANALYTICS_OUTBOX_KEY = 'sevanto-analytics-outbox';
export const OUTBOX_LIMIT = 50;
export const OUTBOX_MAX_AGE_MS = 30 * 24 * 60 * 60 * 1000;

export interface OutboxEntry {
  readonly key: string;
  readonly payload: AnalyticsPayload;
  /** Unix milliseconds of the entry's last upsert. */
  readonly ts: number;
}

/** Sends one payload; true when it was accepted. May throw, which counts as false. */
export type OutboxSender = (payload: AnalyticsPayload) => Promise<boolean>;

export interface AnalyticsOutbox {
  /** Queues the payload under the key, keeping the eventId queued first; answers the payload as stored. */
  upsert(key: string, payload: AnalyticsPayload): AnalyticsPayload;
  list(): OutboxEntry[];
  remove(key: string): void;
  clear(): void;
  /**
   * Sends every entry, "app_first_open" first and then oldest first; a sent
   * entry is removed. A failed "app_first_open" stops the flush; another
   * failed entry stays and the flush goes on. Never rejects.
   */
  flush(send: OutboxSender): Promise<void>;
}

export interface OutboxStorage {
  /** The page's local storage, or null where there is none (then the outbox lives in memory). */
  localStorage(): Storage | null;
  now(): number;
}

/** A send that throws counts as a failed one. */
export async function sendSafely(send: OutboxSender, payload: AnalyticsPayload): Promise<boolean> {
  try {
    return await send(payload);
  } catch {
    return false;
  }
}

function isEntry(value: unknown): value is OutboxEntry {
  if (typeof value !== 'object' || value === null) return false;
  const { key, payload, ts } = value as Record<string, unknown>;
  return typeof key === 'string' && typeof payload === 'object' && payload !== null && !Array.isArray(payload) && typeof ts === 'number';
}

export function createAnalyticsOutbox(storage: OutboxStorage): AnalyticsOutbox {
  let inMemory: string | null = null;

  function readText(): string | null {
    try {
      const store = storage.localStorage();
      return store === null ? inMemory : store.getItem(ANALYTICS_OUTBOX_KEY);
    } catch {
      return null;
    }
  }

  function writeEntries(entries: Iterable<OutboxEntry>): void {
    const text = JSON.stringify([...entries]);
    try {
      const store = storage.localStorage();
      if (store === null) inMemory = text;
      else store.setItem(ANALYTICS_OUTBOX_KEY, text);
    } catch {
      // A full or refused storage loses this write; sending goes on.
    }
  }

  /** The stored entries by key, in insertion order, without those past the age limit. */
  function readEntries(): Map<string, OutboxEntry> {
    const entries = new Map<string, OutboxEntry>();
    let parsed: unknown;
    try {
      parsed = JSON.parse(readText() ?? '[]');
    } catch {
      return entries;
    }
    if (!Array.isArray(parsed)) return entries;
    const now = storage.now();
    for (const entry of parsed) {
      if (isEntry(entry) && now - entry.ts <= OUTBOX_MAX_AGE_MS) entries.set(entry.key, entry);
    }
    return entries;
  }

  function remove(key: string): void {
    const entries = readEntries();
    if (entries.delete(key)) writeEntries(entries.values());
  }

  return {
    upsert(key, payload) {
      const entries = readEntries();
      const eventId = entries.get(key)?.payload.eventId ?? payload.eventId;
      const { eventId: _given, ...withoutEventId } = payload;
      const stored = (eventId !== undefined ? { ...payload, eventId } : withoutEventId) as AnalyticsPayload;
      entries.set(key, { key, payload: stored, ts: storage.now() });
      const oldestFirst = [...entries.values()].sort((a, b) => a.ts - b.ts);
      for (const entry of oldestFirst.slice(0, Math.max(0, entries.size - OUTBOX_LIMIT))) entries.delete(entry.key);
      writeEntries(entries.values());
      return stored;
    },
    list: () => [...readEntries().values()],
    remove,
    clear: () => writeEntries([]),
    async flush(send) {
      try {
        const entries = [...readEntries().values()];
        const ordered = [
          ...entries.filter((entry) => entry.key === 'app_first_open'),
          ...entries.filter((entry) => entry.key !== 'app_first_open').sort((a, b) => a.ts - b.ts),
        ];
        for (const entry of ordered) {
          const isSent = await sendSafely(send, entry.payload);
          if (isSent) remove(entry.key);
          else if (entry.key === 'app_first_open') return;
        }
      } catch {
        // A flush that cannot go on ends quietly; what is left stays queued.
      }
    },
  };
}
