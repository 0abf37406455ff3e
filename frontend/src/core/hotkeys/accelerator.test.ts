import { describe, expect, it } from 'vitest';
import {
  detectPlatform,
  hotkeyLabel,
  isSameChord,
  isSameStoredChord,
  isValidAccelerator,
  parseAccelerator,
} from './accelerator';

describe('reading accelerators', () => {
  it.each([
    ['CommandOrControl+Shift+Space', ['primary', 'shift'], 'space', true],
    [' cmd-or_ctrl + SHIFT + v ', ['primary', 'shift'], 'v', true],
    ['Super+Meta+F5', ['command'], 'f5', true],
    ['Option+KeyD', ['alt'], 'd', true],
    ['Ctl+Esc', ['control'], 'escape', true],
    ['Alt+Return', ['alt'], 'enter', true],
    ['Mod+Spacebar', ['primary'], 'space', true],
    ['Ctrl+A+B', ['control'], 'a+b', true],
    ['Shift+A', ['shift'], 'a', false],
    ['Ctrl+Shift', ['control', 'shift'], '', false],
    ['F13', [], 'f13', false],
    ['', [], '', false],
    ['CommandOrControl+Shift++', ['primary', 'shift'], '', false],
  ])('%j has the modifiers %j, the key %j, and is valid: %s', (text, modifiers, key, valid) => {
    const parsed = parseAccelerator(text);
    expect([...parsed.modifiers].sort()).toEqual([...modifiers].sort());
    expect(parsed.key).toBe(key);
    expect(isValidAccelerator(text)).toBe(valid);
  });
});

describe('comparing chords', () => {
  // [a, b, the same chord on macOS, on Linux and Windows]
  it.each([
    ['CommandOrControl+Shift+V', 'Command+Shift+V', true, false],
    ['CommandOrControl+Shift+V', 'Super+Shift+V', true, false],
    ['CommandOrControl+Shift+V', 'Meta+Shift+V', true, false],
    ['CommandOrControl+Shift+V', 'Control+Shift+V', true, true],
    ['Command+Shift+V', 'Control+Shift+V', false, false],
    ['Super+Shift+V', 'Command+Shift+V', true, true],
    ['CommandOrControl+Super+Shift+V', 'Ctrl+Super+Shift+V', true, true],
    ['CommandOrControl+Super+Shift+V', 'CommandOrControl+Shift+V', true, false],
    ['CommandOrControl+Shift+Space', 'shift+super+Space', true, false],
    ['CommandOrControl+Shift+Space', 'SHIFT+CTRL+space', true, true],
    ['CommandOrControl+Shift+Space', 'Ctrl+Shift+Spacebar', true, true],
    ['CommandOrControl+Shift+Space', 'CommandOrControl+Space', false, false],
    ['CommandOrControl+Alt+D', 'Ctrl+Alt+KeyD', true, true],
    ['CommandOrControl+1', 'Ctrl+Digit1', false, false],
    ['Alt+Esc', 'Option+Escape', true, true],
    ['Alt+Enter', 'Alt+Return', true, true],
    ['Ctrl+Shift', 'Ctrl+Shift', false, false],
    ['', '', false, false],
    [' ', 'Ctrl+A', false, false],
  ] as const)('%j and %j: %s on macOS, %s elsewhere', (a, b, onMac, elsewhere) => {
    for (const [platform, same] of [['macos', onMac], ['linux', elsewhere], ['windows', elsewhere]] as const) {
      expect([platform, isSameChord(a, b, platform)]).toEqual([platform, same]);
      expect([platform, isSameChord(b, a, platform)]).toEqual([platform, same]);
    }
  });

  it('ignores white space, "_" and "-" in key names only where the settings record compares', () => {
    expect(isSameChord('Ctrl+Page_Down', 'Ctrl+PageDown', 'linux')).toBe(false);
    expect(isSameStoredChord('Ctrl+Page_Down', 'Ctrl+PageDown', 'linux')).toBe(true);
    expect(isSameStoredChord('Ctrl+Page Down', 'Control+page-down', 'linux')).toBe(true);
  });
});

describe('labels', () => {
  it.each([
    ['CommandOrControl+Shift+Space', 'macos', '⌘⇧Space'],
    ['CommandOrControl+Shift+Space', 'linux', 'Ctrl+Shift+Space'],
    ['CommandOrControl+Shift+Space', 'windows', 'Ctrl+Shift+Space'],
    ['Alt+Shift+D', 'macos', '⌥⇧D'],
    ['Super+Alt+k', 'linux', 'Super+Alt+K'],
    ['Command+Alt+k', 'windows', 'Win+Alt+K'],
    ['Control+Option+esc', 'macos', '⌃⌥Esc'],
    ['Ctrl+spacebar', 'linux', 'Ctrl+Space'],
    ['Ctrl+Return', 'linux', 'Ctrl+Enter'],
    ['Ctrl+ArrowUp', 'linux', 'Ctrl+ArrowUp'],
    ['CommandOrControl+V', 'linux', 'Ctrl+V'],
    ['Ctrl++Shift', 'linux', 'Ctrl+Shift'],
    ['', 'linux', 'Unset'],
    [' + ', 'macos', 'Unset'],
  ])('%j on %s reads %j', (accelerator, platform, label) => {
    expect(hotkeyLabel(accelerator, platform)).toBe(label);
  });

  it.each([
    ['Win32', 'windows'],
    ['Linux x86_64', 'linux'],
    ['X11; Ubuntu', 'linux'],
    ['MacIntel', 'macos'],
    ['', 'macos'],
  ])('the browser platform %j means %s', (text, platform) => {
    expect(detectPlatform(text)).toBe(platform);
  });
});
