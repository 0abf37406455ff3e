// The microphone panel's state: the devices the shell reports and a three
// second test recording through the same recorder a dictation uses. Once
// the panel is gone nothing it started changes anything.
import { recordingBlob } from '../api/recording';
import type { InputDeviceList } from '../bridge/types/audioTypes';
import type { Clock, TimerId } from '../clock/clock';
import { MicrophoneDisconnectedError } from '../recorder/microphoneDisconnected';
import type { RecorderHandle } from '../recorder/recorderHandle';
import type { RecorderOptions } from '../recorder/startRecorder';
import { createStore } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { recordingHasSound } from './recordingHasSound';

export const MICROPHONE_TEST_MS = 3000;

export interface MicrophoneTestResult {
  readonly ok: boolean;
  readonly text: string;
}

export interface MicrophonePanelState {
  /** Nothing until the first answer. */
  readonly devices: InputDeviceList | null;
  readonly testing: boolean;
  readonly result: MicrophoneTestResult | null;
}

export interface MicrophoneTestDeps {
  listInputDevices(): Promise<InputDeviceList>;
  startRecorder(options: RecorderOptions): Promise<RecorderHandle>;
  readonly clock: Clock;
  texts(): InterfaceTexts['microphone'];
  /** The stored microphone when the test starts; null for the system default. */
  microphoneName(): string | null;
}

/** A start failure's own text: an error's message, or the failure itself when it is a text. */
function startFailureText(reason: unknown): string | null {
  if (typeof reason === 'string' && reason.trim() !== '') return reason;
  if (reason instanceof Error && reason.message.trim() !== '') return reason.message;
  return null;
}

export function createMicrophoneTest(deps: MicrophoneTestDeps) {
  const store = createStore(
    (state: MicrophonePanelState, change: Partial<MicrophonePanelState>) => ({ ...state, ...change }),
    { devices: null, testing: false, result: null } as MicrophonePanelState,
  );
  let isGone = false;
  let running: RecorderHandle | null = null;
  let timer: TimerId | null = null;
  let wakeUp: (() => void) | null = null;

  const update = (change: Partial<MicrophonePanelState>) => {
    if (!isGone) store.dispatch(change);
  };
  const finish = (ok: boolean, text: string) => update({ testing: false, result: { ok, text } });
  const stopQuietly = (handle: RecorderHandle) => void handle.stop().catch(() => {});

  async function refresh(): Promise<void> {
    try {
      const devices = await deps.listInputDevices();
      update({ devices });
    } catch {
      // the list stays as it was
    }
  }

  async function test(): Promise<void> {
    if (isGone || store.getSnapshot().testing) return;
    const texts = deps.texts();
    const wanted = deps.microphoneName();
    update({ testing: true, result: null });
    let handle: RecorderHandle;
    try {
      handle = await deps.startRecorder({ source: 'microphone', deviceName: wanted });
    } catch (reason) {
      finish(false, startFailureText(reason) ?? texts.testFailed);
      return;
    }
    if (isGone) {
      stopQuietly(handle);
      return;
    }
    running = handle;
    const fallback = handle.requestedDeviceMissing && wanted ? `${texts.fallback(wanted, handle.deviceName)} ` : '';
    await new Promise<void>((resolve) => {
      wakeUp = resolve;
      timer = deps.clock.setTimeout(resolve, MICROPHONE_TEST_MS);
    });
    wakeUp = null;
    timer = null;
    if (isGone) return;
    running = null;
    try {
      const recording = await handle.stop();
      const loud = await recordingHasSound(recordingBlob(recording));
      finish(loud, fallback + (loud ? texts.testPassed : texts.testFailed));
    } catch (reason) {
      if (reason instanceof MicrophoneDisconnectedError) finish(false, texts.disconnected(reason.deviceName));
      else finish(false, fallback + texts.testFailed);
    }
  }

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    refresh,
    test,
    /** The panel went away: a running test recording is stopped and its outcome ignored. */
    dispose() {
      if (isGone) return;
      isGone = true;
      if (timer !== null) deps.clock.clearTimeout(timer);
      if (running !== null) stopQuietly(running);
      running = null;
      wakeUp?.();
    },
  };
}

export type MicrophoneTest = ReturnType<typeof createMicrophoneTest>;
