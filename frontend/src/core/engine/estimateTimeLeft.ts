// Time left and speed of a running download, both measured from one anchor:
// the first progress seen in this run of "downloading".
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { formatSpeed } from './downloadFormat';

const kSettleMs = 5000;
const kUnderMinuteMs = 45_000;

export type DownloadPhase = 'idle' | 'downloading' | 'done' | 'failed' | 'cancelled';

export interface DownloadProgressState {
  readonly phase: DownloadPhase;
  readonly receivedBytes: number;
  /** 0 when unknown. */
  readonly totalBytes: number;
  readonly source: 'mirror' | 'upstream' | null;
  readonly message: string;
}

export interface DownloadAnchor {
  readonly at: number;
  readonly receivedBytes: number;
}

export interface DownloadEstimate {
  readonly timeLeft: string | null;
  readonly speed: string | null;
}

const noEstimate: DownloadEstimate = { timeLeft: null, speed: null };

/**
 * Nothing until 5 s after the anchor with bytes arrived since; the speed then
 * shows even when the total is unknown, the time left only when it is known.
 */
export function estimateTimeLeft(
  progress: DownloadProgressState,
  anchor: DownloadAnchor | null,
  now: number,
  texts: InterfaceTexts['enginePanel'],
): DownloadEstimate {
  if (progress.phase !== 'downloading' || anchor === null) return noEstimate;
  const elapsedMs = now - anchor.at;
  const arrived = progress.receivedBytes - anchor.receivedBytes;
  if (elapsedMs < kSettleMs || arrived <= 0) return noEstimate;
  const rate = arrived / elapsedMs;
  const speed = formatSpeed(rate);
  if (progress.totalBytes <= 0) return { timeLeft: null, speed };
  const remainingMs = Math.max(0, progress.totalBytes - progress.receivedBytes) / rate;
  if (remainingMs < kUnderMinuteMs) return { timeLeft: texts.underMinuteLeft, speed };
  return { timeLeft: texts.minutesLeft(Math.max(1, Math.round(remainingMs / 60_000))), speed };
}
