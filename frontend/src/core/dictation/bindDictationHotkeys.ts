// Routes the main window's global shortcuts to the dictation controller,
// classified with the hotkeys and flags current at each event.
import { classifyHotkeyEvent } from '../hotkeys/classifyHotkeyEvent';
import type { GlobalShortcutManager, HotkeyBinding, HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import type { HotkeySettings } from '../hotkeys/hotkeySettings';
import type { DictationController } from './createDictationController';

export function hotkeyBindings(hotkeys: HotkeySettings): HotkeyBinding[] {
  const bindings: HotkeyBinding[] = [];
  if (hotkeys.dictation !== '') bindings.push({ role: 'dictation', shortcut: hotkeys.dictation });
  if (hotkeys.pasteLast !== '') bindings.push({ role: 'pasteLast', shortcut: hotkeys.pasteLast });
  return bindings;
}

/** Registers the current hotkeys; call again whenever they change. */
export function bindDictationHotkeys(
  manager: Pick<GlobalShortcutManager, 'update'>,
  controller: Pick<DictationController, 'hotkeyInputs' | 'onHotkeyAction'>,
  hotkeys: () => HotkeySettings,
): Promise<HotkeyUpdateResult> {
  return manager.update(hotkeyBindings(hotkeys()), (event) => {
    const { isRecording, isStartPending } = controller.hotkeyInputs();
    void controller.onHotkeyAction(classifyHotkeyEvent(event, hotkeys(), isRecording, isStartPending));
  });
}
