// One run of the onboarding's hotkey test: the shortcut opens a recording,
// the second press (or the release) stops it, and the recording is turned
// into text on this device. A disposed test reports nothing more.
import type { Recording } from '../api/recording';
import type { Clock, TimerId } from '../clock/clock';
import type { RecorderHandle } from '../recorder/recorderHandle';
import type { StopResult } from '../statistics/createPermissionTracker';
import { isLikelyHallucination } from './hallucinationPhrases';

/** A test recording stops after this long at most. */
export const kTestRecordingLimitMs = 30_000;

export type HotkeyTestPhase =
  | 'waiting'
  | 'preparing'
  | 'recording'
  | 'processing'
  | 'passed'
  | 'no-speech'
  | 'capture-failed'
  | 'transcription-failed';

export interface HotkeyTestDeps {
  readonly clock: Clock;
  startRecording(): Promise<RecorderHandle>;
  transcribe(recording: Recording): Promise<{ readonly rawText: string; readonly finalizedText: string }>;
  noteRecordingOutcome(outcome: StopResult): void;
  onPhase(phase: HotkeyTestPhase): void;
  onText(text: string): void;
}

export interface HotkeyTest {
  phase(): HotkeyTestPhase;
  /** While the microphone opens and while it records. */
  isRecording(): boolean;
  start(): Promise<void>;
  stop(): Promise<void>;
  dispose(): void;
}

export function createHotkeyTest(deps: HotkeyTestDeps): HotkeyTest {
  let phase: HotkeyTestPhase = 'waiting';
  let recording: RecorderHandle | null = null;
  let isStopRequested = false;
  let stopTimer: TimerId | null = null;
  let isDisposed = false;

  function setPhase(next: HotkeyTestPhase) {
    phase = next;
    if (!isDisposed) deps.onPhase(next);
  }

  function cancelTimer() {
    if (stopTimer !== null) deps.clock.clearTimeout(stopTimer);
    stopTimer = null;
  }

  const stopQuietly = (handle: RecorderHandle) => void handle.stop().catch(() => {});

  async function start() {
    if (isDisposed || phase !== 'waiting') return;
    setPhase('preparing');
    let handle: RecorderHandle;
    try {
      handle = await deps.startRecording();
    } catch {
      if (!isDisposed) setPhase('capture-failed');
      return;
    }
    if (isDisposed) {
      stopQuietly(handle);
      return;
    }
    recording = handle;
    setPhase('recording');
    stopTimer = deps.clock.setTimeout(() => void stop(), kTestRecordingLimitMs);
    if (isStopRequested) await stop();
  }

  async function stop() {
    if (isDisposed) return;
    if (phase === 'preparing') {
      isStopRequested = true;
      return;
    }
    if (phase !== 'recording' || recording === null) return;
    const handle = recording;
    recording = null;
    cancelTimer();
    setPhase('processing');
    let audio: Recording;
    try {
      audio = await handle.stop();
    } catch (error) {
      deps.noteRecordingOutcome({ ok: false, error });
      setPhase('capture-failed');
      return;
    }
    deps.noteRecordingOutcome({ ok: true });
    if (isDisposed) return;
    let result;
    try {
      result = await deps.transcribe(audio);
    } catch {
      setPhase('transcription-failed');
      return;
    }
    if (isDisposed) return;
    const text = result.finalizedText.trim() || result.rawText.trim();
    const passed = text !== '' && !isLikelyHallucination(text);
    deps.onText(passed ? text : '');
    setPhase(passed ? 'passed' : 'no-speech');
  }

  return {
    phase: () => phase,
    isRecording: () => phase === 'preparing' || phase === 'recording',
    start,
    stop,
    dispose() {
      isDisposed = true;
      cancelTimer();
      if (recording !== null) stopQuietly(recording);
      recording = null;
    },
  };
}
