// Stores a finished dictation in the history and prunes it by the retention
// setting afterwards, without making the dictation wait for the prune.
import type { NativeApi } from '../api/createNativeApi';
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { Clock } from '../clock/clock';
import { retentionToPrune } from '../settings/retentionToPrune';
import type { HistoryRetention } from '../settings/settingsRecord';
import type { SessionDraft } from './dictationPorts';
import { makeId } from './makeId';

export interface SessionStoreContext {
  readonly native: Pick<NativeApi, 'saveSession' | 'pruneSessions' | 'listSessions'>;
  readonly clock: Pick<Clock, 'now'>;
  retention(): HistoryRetention;
  /** The stored entry, for the window's list (newest first) and as the last transcript. */
  onStored(entry: LocalSession): void;
  /** The history list read again after a prune deleted entries. */
  onListReloaded(entries: LocalSession[]): void;
}

/** Fails with the save's error; the prune's errors are ignored. */
export async function storeSession(context: SessionStoreContext, draft: SessionDraft): Promise<LocalSession> {
  const now = context.clock.now();
  const entry: LocalSession = { ...draft, id: makeId('session', now), createdAt: new Date(now).toISOString() };
  await context.native.saveSession(entry);
  context.onStored(entry);
  void pruneHistory(context, context.retention());
  return entry;
}

export interface PruneContext {
  readonly native: Pick<NativeApi, 'pruneSessions' | 'listSessions'>;
  onListReloaded(entries: LocalSession[]): void;
}

export async function pruneHistory(context: PruneContext, retention: HistoryRetention): Promise<void> {
  const rule = retentionToPrune(retention);
  if (rule === null) return;
  try {
    const { deleted } = await context.native.pruneSessions(rule);
    if (deleted > 0) context.onListReloaded(await context.native.listSessions());
  } catch {
    // a failed prune leaves the history as it was
  }
}
