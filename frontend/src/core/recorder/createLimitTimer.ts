// The main window's recording-length timer: one limit ticker while a
// recording's start time is set, always reporting to the latest reaction.
import { pageClock, type Clock } from '../clock/clock';
import { startLimitTicker, type LimitStage, type LimitTicker, type RecordingLimits } from './recordingLimits';

export type StageReaction = (stage: LimitStage) => void;

export interface LimitTimer {
  /**
   * Follows the current start time and limits: a new ticker when either
   * changed, none while the start time is null. The reaction is swapped in
   * place and never restarts the ticker.
   */
  update(startedAt: number | null | undefined, limits: RecordingLimits, reaction: StageReaction): void;
  dispose(): void;
}

function sameLimits(a: RecordingLimits, b: RecordingLimits): boolean {
  return a.reminderMs === b.reminderMs && a.warningMs === b.warningMs && a.limitMs === b.limitMs;
}

export function createLimitTimer(clock: Clock = pageClock): LimitTimer {
  let ticker: LimitTicker | null = null;
  let running: { startedAt: number; limits: RecordingLimits } | null = null;
  let latestReaction: StageReaction = () => {};

  const stop = () => {
    ticker?.stop();
    ticker = null;
    running = null;
  };

  return {
    update(startedAt, limits, reaction) {
      latestReaction = reaction;
      if (startedAt == null) {
        stop();
        return;
      }
      if (running !== null && running.startedAt === startedAt && sameLimits(running.limits, limits)) return;
      stop();
      running = { startedAt, limits };
      ticker = startLimitTicker(startedAt, limits, (stage) => latestReaction(stage), clock);
    },
    dispose: stop,
  };
}
