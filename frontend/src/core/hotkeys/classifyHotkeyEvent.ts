// What a pressed or released global shortcut means for the dictation.
import { isSameChord, SHELL_HOTKEY_PLATFORM } from './accelerator';
import type { ShortcutEvent } from './globalShortcutApi';
import type { HotkeySettings } from './hotkeySettings';

export type HotkeyAction = 'start-dictation' | 'stop-dictation' | 'cancel-pending-start' | 'paste-last' | 'none';

/**
 * Classifies one shortcut event with the hotkeys current at the time of the
 * event. Toggle mode acts on presses only; hold mode starts on the press and
 * stops (or abandons a start still pending) on the release.
 */
export function classifyHotkeyEvent(
  event: ShortcutEvent,
  hotkeys: HotkeySettings,
  isRecording: boolean,
  isStartPending = false,
): HotkeyAction {
  if (isSameChord(event.shortcut, hotkeys.dictation, SHELL_HOTKEY_PLATFORM)) {
    if (hotkeys.activationMode === 'toggle') {
      if (event.state !== 'Pressed') return 'none';
      return isRecording ? 'stop-dictation' : 'start-dictation';
    }
    if (event.state === 'Pressed') return isRecording ? 'none' : 'start-dictation';
    if (isRecording) return 'stop-dictation';
    return isStartPending ? 'cancel-pending-start' : 'none';
  }
  if (isSameChord(event.shortcut, hotkeys.pasteLast, SHELL_HOTKEY_PLATFORM) && event.state === 'Pressed') return 'paste-last';
  return 'none';
}
