import type { Recording } from '../api/recording';

/** One running recording, from the native recorder or captured in the page. */
export interface RecorderHandle {
  readonly startedAt: number;
  readonly format: 'wav';
  readonly source: 'microphone';
  /** The microphone actually opened (native recorder only). */
  readonly deviceName: string | null;
  /** The wanted microphone was missing and another one was opened (native recorder only). */
  readonly requestedDeviceMissing: boolean;
  /** The recorded length that the native recorder reported; set by stop. */
  capturedDurationMs?: number;
  /** Ends the recording and yields the WAV with its type. Called once. */
  stop(): Promise<Recording>;
}

export type LevelCallback = (levels: number[]) => void;
