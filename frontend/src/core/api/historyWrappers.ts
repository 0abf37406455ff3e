// Wrappers of the history commands.
import { callCommand } from '../bridge/callCommand';
import type { LocalSession, PruneResult } from '../bridge/types/serviceTypes';
import type { WrapperContext } from './wrapperContext';

export interface RetentionRule {
  /** Whole days, or null for no age limit. */
  maxAgeDays: number | null;
  maxCount: number;
}

export function createHistoryWrappers({ bridge }: WrapperContext) {
  return {
    async saveSession(session: LocalSession): Promise<void> {
      await callCommand(bridge, 'save_session', { session });
    },

    async listSessions(): Promise<LocalSession[]> {
      return callCommand(bridge, 'list_sessions', {});
    },

    async pruneSessions({ maxAgeDays, maxCount }: RetentionRule): Promise<PruneResult> {
      return callCommand(bridge, 'prune_sessions', { maxAgeDays, maxCount });
    },

    async clearSessions(): Promise<void> {
      await callCommand(bridge, 'clear_sessions', {});
    },

    async deleteSession(sessionId: string): Promise<void> {
      await callCommand(bridge, 'delete_session', { sessionId });
    },
  };
}
