// How long one recording may run per engine, and the ticker that reports the
// stages of one recording (reminder, warning, limit) at most once each.
import { pageClock, type Clock, type TimerId } from '../clock/clock';

export type LimitEngine = 'local' | 'nimbrel';
export type LimitStage = 'reminder' | 'warning' | 'limit';

export interface RecordingLimits {
  readonly reminderMs: number;
  readonly warningMs: number;
  readonly limitMs: number;
}

export const recordingLimitsByEngine: Readonly<Record<LimitEngine, RecordingLimits>> = {
  local: { reminderMs: 300_000, warningMs: 1_140_000, limitMs: 1_200_000 },
  nimbrel: { reminderMs: 300_000, warningMs: 660_000, limitMs: 720_000 },
};

const kStageRank: Readonly<Record<LimitStage, number>> = { reminder: 1, warning: 2, limit: 3 };
// A stage is reported at most this late.
const kLongestTickMs = 1000;

export function limitStage(elapsedMs: number, limits: RecordingLimits): LimitStage | null {
  if (elapsedMs >= limits.limitMs) return 'limit';
  if (elapsedMs >= limits.warningMs) return 'warning';
  if (elapsedMs >= limits.reminderMs) return 'reminder';
  return null;
}

/** The limit in whole minutes (20 on-device, 12 Nimbrel). */
export function limitMinutes(limits: RecordingLimits): number {
  return Math.round(limits.limitMs / 60_000);
}

/** The minutes left when the warning comes. */
export function warningMinutesLeft(limits: RecordingLimits): number {
  return Math.round((limits.limitMs - limits.warningMs) / 60_000);
}

export interface LimitTicker {
  stop(): void;
}

/**
 * Reports each stage of the recording that began at `startedAt` once, at most
 * about a second late; when several thresholds passed between two ticks (the
 * machine slept) only the highest is reported. After "limit", or once the
 * callback stopped the ticker, nothing more runs.
 */
export function startLimitTicker(
  startedAt: number,
  limits: RecordingLimits,
  onStage: (stage: LimitStage) => void,
  clock: Clock = pageClock,
): LimitTicker {
  let highestRank = 0;
  let isStopped = false;
  let timer: TimerId | null = null;

  const stop = () => {
    isStopped = true;
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
  };

  const tick = () => {
    timer = null;
    if (isStopped) return;
    const elapsed = clock.now() - startedAt;
    const stage = limitStage(elapsed, limits);
    if (stage !== null && kStageRank[stage] > highestRank) {
      highestRank = kStageRank[stage];
      if (stage === 'limit') stop();
      onStage(stage);
    }
    if (isStopped) return;
    const next = [limits.reminderMs, limits.warningMs, limits.limitMs].filter((threshold) => threshold > elapsed);
    const untilNext = next.length === 0 ? kLongestTickMs : Math.min(...next) - elapsed;
    timer = clock.setTimeout(tick, Math.max(0, Math.min(kLongestTickMs, untilNext)));
  };

  timer = clock.setTimeout(tick, 0);
  return { stop };
}
