// What "paste last" pastes after entries left the history.
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { HistoryRetention } from '../settings/settingsRecord';

/**
 * With history on, the newest remaining entry's text. With history off the
 * list holds no later dictation, so the current text stays unless it was one
 * of the removed entries.
 */
export function lastTranscriptAfterHistoryChange(
  current: string,
  entries: readonly LocalSession[],
  removed: readonly LocalSession[],
  retention: HistoryRetention,
): string {
  if (retention !== 'off') return entries[0]?.text ?? '';
  return removed.some((entry) => entry.text === current) ? '' : current;
}
