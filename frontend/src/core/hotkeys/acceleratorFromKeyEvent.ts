// The accelerator a key press records.
import type { HotkeyPlatform } from './accelerator';

/** The parts of a keyboard event the recorder reads. */
export interface RecordedKeyPress {
  readonly key: string;
  readonly metaKey: boolean;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

const modifierKeys = new Set(['Meta', 'Control', 'Alt', 'Shift']);

/**
 * "CommandOrControl" (Command or Control held), "Alt", "Shift" and the key,
 * joined by "+"; null for a press of a modifier alone. The key is "Space"
 * for the space bar, a single character upper-cased, else the key's name as
 * the event gives it ("ArrowUp", "F5", "Tab"). On Linux the meta key is the
 * Super key, a modifier of its own that the shortcut facility registers as
 * such: it records as "Super" after "CommandOrControl", which then stands for
 * Control alone.
 */
export function acceleratorFromKeyEvent(press: RecordedKeyPress, platform: HotkeyPlatform = 'macos'): string | null {
  if (modifierKeys.has(press.key)) return null;
  let key = press.key;
  if (key === ' ') key = 'Space';
  else if ([...key].length === 1) key = key.toUpperCase();
  const parts: string[] = [];
  const isSuperOwnModifier = platform === 'linux';
  if (press.ctrlKey || (press.metaKey && !isSuperOwnModifier)) parts.push('CommandOrControl');
  if (press.metaKey && isSuperOwnModifier) parts.push('Super');
  if (press.altKey) parts.push('Alt');
  if (press.shiftKey) parts.push('Shift');
  parts.push(key);
  return parts.join('+');
}
