// The logic of one hotkey recorder row: "Change" starts recording, the next
// key press with Command, Control, Alt (or Super on Linux) becomes the new accelerator (after a
// probe of the system, when one is given), Escape gives up. The view shows
// the snapshot and hands every key press to handleKeyPress while
// isCapturing holds.
import { createStore, type Unsubscribe } from '../store/createStore';
import { isSameChord, parseAccelerator, type HotkeyPlatform } from './accelerator';
import { acceleratorFromKeyEvent, type RecordedKeyPress } from './acceleratorFromKeyEvent';
import type { ShortcutProbeResult } from './createGlobalShortcutManager';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export type HotkeyRecorderTexts = InterfaceTexts['hotkeyRecorder'];

export type RecorderMode = 'idle' | 'recording' | 'checking';

export interface HotkeyRecorderState {
  readonly mode: RecorderMode;
  /** The error line; null when there is none. */
  readonly error: string | null;
}

export interface HotkeyRecorderOptions {
  /** Accelerators the recorder must not take. */
  readonly reservedShortcuts?: readonly string[];
  readonly onChange: (accelerator: string) => void;
  /** Asks the system whether it would grant an accelerator. */
  readonly probeShortcut?: (accelerator: string) => Promise<ShortcutProbeResult>;
  /** How key presses read (Linux records the Super key as "Super"); "macos" when absent. */
  readonly platform?: HotkeyPlatform;
  /** The refusals, in the display language. */
  readonly texts: HotkeyRecorderTexts;
}

export interface HotkeyRecorder {
  getSnapshot(): HotkeyRecorderState;
  subscribe(listener: () => void): Unsubscribe;
  /** "Change": starts recording and clears the error line. */
  start(): void;
  /** Whether key presses belong to the recorder now (recording or checking). */
  isCapturing(): boolean;
  /** A key press in the window while capturing; the view prevents its default action. */
  handleKeyPress(press: RecordedKeyPress): void;
  /** Back to idle; the answer of a probe still running is dropped. */
  stop(): void;
}

/** The button's text in each mode. */
export function recorderButtonText(texts: HotkeyRecorderTexts, mode: RecorderMode): string {
  return mode === 'idle' ? texts.change : mode === 'recording' ? texts.pressKeys : texts.checking;
}

type Action =
  | { readonly type: 'started' }
  | { readonly type: 'checking' }
  | { readonly type: 'refused'; readonly message: string }
  | { readonly type: 'stopped' };

function reduce(state: HotkeyRecorderState, action: Action): HotkeyRecorderState {
  switch (action.type) {
    case 'started':
      return { mode: 'recording', error: null };
    case 'checking':
      return { ...state, mode: 'checking' };
    case 'refused':
      return { mode: 'recording', error: action.message };
    case 'stopped':
      return { mode: 'idle', error: null };
  }
}

export function createHotkeyRecorder(options: HotkeyRecorderOptions): HotkeyRecorder {
  const store = createStore(reduce, { mode: 'idle', error: null });
  // Raised by every start, stop and probe: a probe's answer counts only while
  // it is still the latest thing that happened.
  let attempt = 0;
  const dispatch = (action: Action) => store.dispatch(action);

  const accept = (accelerator: string) => {
    dispatch({ type: 'stopped' });
    options.onChange(accelerator);
  };

  const check = async (accelerator: string, probe: NonNullable<HotkeyRecorderOptions['probeShortcut']>) => {
    const mine = ++attempt;
    dispatch({ type: 'checking' });
    let result: ShortcutProbeResult;
    try {
      result = await probe(accelerator);
    } catch {
      // A probe that cannot answer does not stand in the way.
      result = { ok: true };
    }
    if (mine !== attempt) return;
    if (result.ok) accept(accelerator);
    else dispatch({ type: 'refused', message: result.message || options.texts.probeRefused });
  };

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    start() {
      attempt += 1;
      dispatch({ type: 'started' });
    },
    isCapturing: () => store.getSnapshot().mode !== 'idle',
    handleKeyPress(press) {
      if (store.getSnapshot().mode !== 'recording') return;
      if (press.key === 'Escape') {
        dispatch({ type: 'stopped' });
        return;
      }
      const platform = options.platform ?? 'macos';
      const accelerator = acceleratorFromKeyEvent(press, platform);
      if (accelerator === null) return;
      // "+" joins the parts of an accelerator, so a chord on it cannot be written down.
      if (press.key === '+') {
        dispatch({ type: 'refused', message: options.texts.plusKey });
        return;
      }
      const { modifiers } = parseAccelerator(accelerator);
      if (!modifiers.has('primary') && !modifiers.has('alt') && !modifiers.has('command')) {
        dispatch({ type: 'refused', message: platform === 'macos' ? options.texts.modifierRequired : options.texts.modifierRequiredPc });
        return;
      }
      const reserved = options.reservedShortcuts ?? [];
      if (reserved.some((other) => isSameChord(accelerator, other, platform) || isSameChord(other, accelerator, platform))) {
        dispatch({ type: 'refused', message: options.texts.alreadyAssigned });
        return;
      }
      if (options.probeShortcut === undefined) accept(accelerator);
      else void check(accelerator, options.probeShortcut);
    },
    stop() {
      attempt += 1;
      dispatch({ type: 'stopped' });
    },
  };
}
