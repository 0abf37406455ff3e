import { describe, expect, it } from 'vitest';
import { classifyHotkeyEvent } from './classifyHotkeyEvent';
import type { ShortcutState } from './globalShortcutApi';
import type { ActivationMode } from './hotkeySettings';

const hotkeys = (activationMode: ActivationMode) => ({
  dictation: 'CommandOrControl+Shift+Space',
  pasteLast: 'CommandOrControl+Shift+V',
  activationMode,
});

describe('classifyHotkeyEvent', () => {
  it.each<[string, ShortcutState, ActivationMode, boolean, boolean, string]>([
    ['CommandOrControl+Shift+Space', 'Pressed', 'toggle', false, false, 'start-dictation'],
    ['CommandOrControl+Shift+Space', 'Pressed', 'toggle', true, false, 'stop-dictation'],
    ['CommandOrControl+Shift+Space', 'Released', 'toggle', true, false, 'none'],
    ['CommandOrControl+Shift+Space', 'Pressed', 'hold', false, false, 'start-dictation'],
    ['CommandOrControl+Shift+Space', 'Pressed', 'hold', true, false, 'none'],
    ['CommandOrControl+Shift+Space', 'Released', 'hold', true, false, 'stop-dictation'],
    ['CommandOrControl+Shift+Space', 'Released', 'hold', false, true, 'cancel-pending-start'],
    ['CommandOrControl+Shift+Space', 'Released', 'hold', false, false, 'none'],
    ['shift+ctrl+space', 'Pressed', 'toggle', false, false, 'start-dictation'],
    ['shift+super+space', 'Pressed', 'toggle', false, false, 'none'],
    ['Super+Shift+V', 'Pressed', 'toggle', false, false, 'none'],
    ['CommandOrControl+Shift+V', 'Pressed', 'hold', true, false, 'paste-last'],
    ['CommandOrControl+Shift+V', 'Released', 'toggle', false, false, 'none'],
    ['Alt+Shift+D', 'Pressed', 'toggle', false, false, 'none'],
  ])('%s %s in %s mode (recording %s, start pending %s): %s', (shortcut, state, mode, recording, pending, action) => {
    expect(classifyHotkeyEvent({ shortcut, state }, hotkeys(mode), recording, pending)).toBe(action);
  });

  it('gives dictation the event when both hotkeys name the same chord', () => {
    const same = { dictation: 'Alt+K', pasteLast: 'Option+K', activationMode: 'toggle' } as const;
    expect(classifyHotkeyEvent({ shortcut: 'Alt+K', state: 'Pressed' }, same, false)).toBe('start-dictation');
  });
});
