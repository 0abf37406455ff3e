// Wrappers of the history commands; the browser preview keeps its own
// history in local storage.
import { callCommand } from '../bridge/callCommand';
import type { LocalSession, PruneResult } from '../bridge/types/serviceTypes';
import { createPreviewHistory } from '../preview/previewHistory';
import type { WrapperContext } from './wrapperContext';

export interface RetentionRule {
  /** Whole days, or null for no age limit. */
  maxAgeDays: number | null;
  maxCount: number;
}

export function createHistoryWrappers({ bridge, page }: WrapperContext) {
  const inShell = () => bridge.isDesktopShell();
  const preview = createPreviewHistory(() => page.localStorage(), () => page.now());

  return {
    async saveSession(session: LocalSession): Promise<void> {
      if (inShell()) await callCommand(bridge, 'save_session', { session });
      else preview.save(session);
    },

    async listSessions(): Promise<LocalSession[]> {
      return inShell() ? callCommand(bridge, 'list_sessions', {}) : preview.list();
    },

    async pruneSessions({ maxAgeDays, maxCount }: RetentionRule): Promise<PruneResult> {
      return inShell() ? callCommand(bridge, 'prune_sessions', { maxAgeDays, maxCount }) : preview.prune(maxAgeDays, maxCount);
    },

    async clearSessions(): Promise<void> {
      if (inShell()) await callCommand(bridge, 'clear_sessions', {});
      else preview.clear();
    },

    async deleteSession(sessionId: string): Promise<void> {
      if (inShell()) await callCommand(bridge, 'delete_session', { sessionId });
      else preview.remove(sessionId);
    },
  };
}
