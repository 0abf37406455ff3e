import { describe, expect, it, vi } from 'vitest';
import type { RecordedKeyPress } from './acceleratorFromKeyEvent';
import { createHotkeyRecorder as createRecorder, type HotkeyRecorderOptions } from './createHotkeyRecorder';
import { en } from '../texts/locales/en';
import type { ShortcutProbeResult } from './createGlobalShortcutManager';
import { deferred } from '../testing/deferred';
import { hotkeyLabel, type HotkeyPlatform } from './accelerator';

const createHotkeyRecorder = (options: Omit<HotkeyRecorderOptions, 'texts'>) => createRecorder({ ...options, texts: en.hotkeyRecorder });
const MODIFIER_REQUIRED_MESSAGE = 'Use Command, Control, or Alt with another key.';
// Keyboards without a Command key are not told to use one.
const MODIFIER_REQUIRED_PC_MESSAGE = 'Use Ctrl, Alt, or Super with another key.';
const ALREADY_ASSIGNED_MESSAGE = 'This shortcut is already assigned.';
const PROBE_REFUSED_MESSAGE = 'The system would not give Sevanto this shortcut. Try another.';
const PLUS_KEY_MESSAGE = 'The + key cannot be part of a shortcut, because + joins its keys. Choose another key.';

const press = (key: string, held: Partial<Omit<RecordedKeyPress, 'key'>> = {}): RecordedKeyPress => ({
  key,
  metaKey: false,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  ...held,
});

describe('the hotkey recorder', () => {
  it.each([
    [press('k', { ctrlKey: true, shiftKey: true }), 'CommandOrControl+Shift+K'],
    [press('K', { metaKey: true, altKey: true }), 'CommandOrControl+Alt+K'],
    [press(' ', { altKey: true }), 'Alt+Space'],
    [press('ArrowUp', { ctrlKey: true }), 'CommandOrControl+ArrowUp'],
    [press('é', { altKey: true }), 'Alt+É'],
    [press('F5', { ctrlKey: true, altKey: true, shiftKey: true }), 'CommandOrControl+Alt+Shift+F5'],
  ])('records %j as %s', (keyPress, accelerator) => {
    const onChange = vi.fn();
    const recorder = createHotkeyRecorder({ onChange });
    recorder.start();
    expect(recorder.isCapturing()).toBe(true);
    recorder.handleKeyPress(keyPress);
    expect(onChange).toHaveBeenCalledWith(accelerator);
    expect(recorder.getSnapshot()).toEqual({ mode: 'idle', error: null });
  });

  it.each<[HotkeyPlatform, RecordedKeyPress, string, string]>([
    ['linux', press('K', { metaKey: true, shiftKey: true }), 'Super+Shift+K', 'Super+Shift+K'],
    ['linux', press('k', { ctrlKey: true, metaKey: true }), 'CommandOrControl+Super+K', 'Ctrl+Super+K'],
    ['linux', press('k', { ctrlKey: true }), 'CommandOrControl+K', 'Ctrl+K'],
    ['macos', press('k', { metaKey: true, shiftKey: true }), 'CommandOrControl+Shift+K', '⌘⇧K'],
  ])('on %s records %j as %s, labelled %s', (platform, keyPress, accelerator, label) => {
    const onChange = vi.fn();
    const recorder = createHotkeyRecorder({ onChange, platform });
    recorder.start();
    recorder.handleKeyPress(keyPress);
    expect(onChange.mock.calls).toEqual([[accelerator]]);
    expect(hotkeyLabel(accelerator, platform)).toBe(label);
  });

  it.each<[string, RecordedKeyPress, string]>([
    ['Shift and a letter', press('K', { shiftKey: true }), MODIFIER_REQUIRED_PC_MESSAGE],
    ['Control, Shift and "+"', press('+', { ctrlKey: true, shiftKey: true }), PLUS_KEY_MESSAGE],
    ['Alt and "+" on the keypad', press('+', { altKey: true }), PLUS_KEY_MESSAGE],
    ['a reserved chord', press('v', { ctrlKey: true, shiftKey: true }), ALREADY_ASSIGNED_MESSAGE],
  ])('refuses %s with a sentence, keeps recording and hands nothing on', (_case, keyPress, message) => {
    const onChange = vi.fn();
    const recorder = createHotkeyRecorder({ onChange, reservedShortcuts: ['CommandOrControl+Shift+V'], platform: 'linux' });
    recorder.start();
    recorder.handleKeyPress(keyPress);
    expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: message });
    expect(onChange).not.toHaveBeenCalled();
  });

  // The paste-last default is reserved; Super is a modifier of its own on Linux only.
  it.each<[HotkeyPlatform, RecordedKeyPress, string | null]>([
    ['linux', press('V', { metaKey: true, shiftKey: true }), null],
    ['linux', press('v', { ctrlKey: true, shiftKey: true }), ALREADY_ASSIGNED_MESSAGE],
    ['linux', press('v', { ctrlKey: true, metaKey: true, shiftKey: true }), null],
    ['macos', press('v', { metaKey: true, shiftKey: true }), ALREADY_ASSIGNED_MESSAGE],
    ['macos', press('v', { ctrlKey: true, shiftKey: true }), ALREADY_ASSIGNED_MESSAGE],
  ])('on %s, against CommandOrControl+Shift+V, %j is refused with: %s', (platform, keyPress, refusal) => {
    const onChange = vi.fn();
    const recorder = createHotkeyRecorder({ onChange, reservedShortcuts: ['CommandOrControl+Shift+V'], platform });
    recorder.start();
    recorder.handleKeyPress(keyPress);
    expect(recorder.getSnapshot().error).toBe(refusal);
    expect(onChange).toHaveBeenCalledTimes(refusal === null ? 1 : 0);
  });

  it('waits past lone modifiers, refuses chords without Command, Control or Alt, and stops on Escape', () => {
    const onChange = vi.fn();
    const recorder = createHotkeyRecorder({ onChange, reservedShortcuts: ['CommandOrControl+Shift+V'] });
    recorder.handleKeyPress(press('k', { ctrlKey: true }));
    expect(onChange).not.toHaveBeenCalled();
    recorder.start();
    recorder.handleKeyPress(press('Control', { ctrlKey: true }));
    expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: null });
    recorder.handleKeyPress(press('K', { shiftKey: true }));
    expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: MODIFIER_REQUIRED_MESSAGE });
    recorder.handleKeyPress(press('v', { metaKey: true, shiftKey: true }));
    expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: ALREADY_ASSIGNED_MESSAGE });
    recorder.handleKeyPress(press('Escape', { ctrlKey: true }));
    expect(recorder.getSnapshot()).toEqual({ mode: 'idle', error: null });
    expect(onChange).not.toHaveBeenCalled();
  });

  it('takes a probed accelerator only when the system would grant it', async () => {
    const onChange = vi.fn();
    const answers: ShortcutProbeResult[] = [{ ok: false, message: 'Taken.' }, { ok: false }, { ok: true }];
    const probeShortcut = vi.fn(async () => answers.shift() ?? { ok: true });
    const recorder = createHotkeyRecorder({ onChange, probeShortcut });
    recorder.start();
    recorder.handleKeyPress(press('a', { altKey: true }));
    expect(recorder.getSnapshot().mode).toBe('checking');
    recorder.handleKeyPress(press('b', { altKey: true }));
    await vi.waitFor(() => expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: 'Taken.' }));
    recorder.handleKeyPress(press('c', { altKey: true }));
    await vi.waitFor(() => expect(recorder.getSnapshot()).toEqual({ mode: 'recording', error: PROBE_REFUSED_MESSAGE }));
    recorder.handleKeyPress(press('d', { altKey: true }));
    await vi.waitFor(() => expect(recorder.getSnapshot().mode).toBe('idle'));
    expect(probeShortcut.mock.calls).toEqual([['Alt+A'], ['Alt+C'], ['Alt+D']]);
    expect(onChange.mock.calls).toEqual([['Alt+D']]);
  });

  it('accepts when the probe itself fails, and drops the answer of a probe it stopped waiting for', async () => {
    const onChange = vi.fn();
    const failing = deferred<ShortcutProbeResult>();
    const dropped = deferred<ShortcutProbeResult>();
    const probes = [failing.promise, dropped.promise];
    const recorder = createHotkeyRecorder({ onChange, probeShortcut: () => probes.shift() ?? Promise.resolve({ ok: true }) });
    recorder.start();
    recorder.handleKeyPress(press('a', { altKey: true }));
    failing.reject(new Error('no facility'));
    await vi.waitFor(() => expect(onChange.mock.calls).toEqual([['Alt+A']]));

    recorder.start();
    recorder.handleKeyPress(press('b', { altKey: true }));
    recorder.stop();
    dropped.resolve({ ok: true });
    await dropped.promise;
    await Promise.resolve();
    expect(onChange.mock.calls).toEqual([['Alt+A']]);
    expect(recorder.getSnapshot()).toEqual({ mode: 'idle', error: null });
  });
});
