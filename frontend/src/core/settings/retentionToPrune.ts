import type { HistoryRetention } from './settingsRecord';

/** The arguments of prune_sessions. */
export interface PruneRule {
  readonly maxAgeDays: number | null;
  readonly maxCount: number;
}

/** The prune rule of a retention setting; null for "off" (nothing is pruned, and no history is saved). */
export function retentionToPrune(retention: HistoryRetention): PruneRule | null {
  switch (retention) {
    case 'keep-100':
      return { maxAgeDays: null, maxCount: 100 };
    case '30-days':
      return { maxAgeDays: 30, maxCount: 100 };
    case 'off':
      return null;
  }
}
