// The hotkeys of the settings record and how a stored value is taken over.
import { isSameStoredChord, isValidAccelerator, SHELL_HOTKEY_PLATFORM } from './accelerator';

export type ActivationMode = 'toggle' | 'hold';

export interface HotkeySettings {
  /** Accelerator text; empty means no dictation hotkey. */
  readonly dictation: string;
  /** Accelerator text; empty means no paste-last hotkey. */
  readonly pasteLast: string;
  /** "toggle": press to start, press again to stop; "hold": hold to talk, release to stop. */
  readonly activationMode: ActivationMode;
}

export const DEFAULT_DICTATION_HOTKEY = 'CommandOrControl+Shift+Space';
export const DEFAULT_PASTE_LAST_HOTKEY = 'CommandOrControl+Shift+V';

export const defaultHotkeySettings: HotkeySettings = {
  dictation: DEFAULT_DICTATION_HOTKEY,
  pasteLast: DEFAULT_PASTE_LAST_HOTKEY,
  activationMode: 'toggle',
};

/**
 * A stored accelerator: not a text gives the fallback; a blank text the
 * empty text (no hotkey); a valid accelerator its trimmed text; anything
 * else the fallback.
 */
export function takeAccelerator(value: unknown, fallback: string): string {
  if (typeof value !== 'string') return fallback;
  const text = value.trim();
  if (text === '') return '';
  return isValidAccelerator(text) ? text : fallback;
}

function field(value: unknown, key: string): unknown {
  return value !== null && typeof value === 'object' ? (value as Record<string, unknown>)[key] : undefined;
}

/** Any stored value in, hotkey settings out; paste last never takes the dictation chord. */
export function normalizeHotkeys(value: unknown): HotkeySettings {
  const dictation = takeAccelerator(field(value, 'dictation'), DEFAULT_DICTATION_HOTKEY);
  const isDictationChord = (text: string) => isSameStoredChord(text, dictation, SHELL_HOTKEY_PLATFORM);
  const pasteLastFallback = isDictationChord(DEFAULT_PASTE_LAST_HOTKEY) ? '' : DEFAULT_PASTE_LAST_HOTKEY;
  const candidate = takeAccelerator(field(value, 'pasteLast'), pasteLastFallback);
  const pasteLast = isDictationChord(candidate) ? pasteLastFallback : candidate;
  const mode = field(value, 'activationMode');
  return { dictation, pasteLast, activationMode: mode === 'hold' ? 'hold' : 'toggle' };
}
