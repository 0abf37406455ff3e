import { describe, expect, it, vi } from 'vitest';
import { createSettingsStore } from '../settings/createSettingsStore';
import { createSettingsStorage } from '../settings/settingsStorage';
import { createFakeBridge, type RecordedCall } from '../testing/createFakeBridge';
import { createFakeClock } from '../testing/createFakeClock';
import { createFakePage, MemoryStorage } from '../testing/createFakePage';
import * as samples from '../testing/sampleAnswers';
import { createAppCore } from './createAppCore';
import { createMainWindowState } from './createMainWindowState';
import { startMainDictation } from './startMainDictation';

const answers: Record<string, (call: RecordedCall) => unknown> = {
  'plugin:global-shortcut|is_registered': () => true,
  start_native_recording: () => samples.sampleStarted,
  stop_native_recording: () => samples.sampleStopped,
  clipboard_marker: () => ({ kind: 'empty', signature: '0' }),
  transcribe_quorvel: () => samples.sampleTranscript,
  quorvel_status: () => samples.sampleStatus,
  paste_text: () => ({ pasted: true, copied: true, method: 'clipboard' }),
  prune_sessions: () => ({ deleted: 0 }),
  list_sessions: () => [samples.sampleSession({ text: 'Saved before.' })],
};

describe('the main window dictation', () => {
  it('a registered dictation hotkey starts and stops a dictation that ends pasted', async () => {
    const bridge = createFakeBridge({ answer: (call) => answers[call.command]?.(call) ?? null });
    const page = createFakePage();
    const core = createAppCore(bridge, page, {});
    const settings = createSettingsStore(createSettingsStorage(() => new MemoryStorage(), () => {}), () => page.now());
    const windowState = createMainWindowState(core);
    await windowState.engineStatus.refresh();
    const registered = vi.fn();
    const dictation = startMainDictation({
      core, clock: createFakeClock(page.now()), settings, windowState,
      statistics: { emit: vi.fn(async () => {}), noteRecordingOutcome: vi.fn() },
      paint: { isHidden: () => true }, openSettingsView: vi.fn(), onHotkeysRegistered: registered,
    });
    await vi.waitFor(() => expect(registered).toHaveBeenCalled());
    expect(dictation.controller.getSnapshot().lastTranscript).toBe('Saved before.');
    const registration = bridge.calls.find((call) => call.command === 'plugin:global-shortcut|register')!;
    const { hotkeys } = settings.getSnapshot();
    expect(registration.args['shortcuts']).toContain(hotkeys.dictation);

    const press = (state: 'Pressed' | 'Released') =>
      bridge.deliver('global-shortcut', { shortcut: hotkeys.dictation, state, handler: registration.args['handler'] });
    press('Pressed');
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('recording'));
    press('Released');
    if (hotkeys.activationMode === 'toggle') press('Pressed');
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('complete'));
    expect(bridge.calls.map((call) => call.command)).toContain('paste_text');
    await dictation.dispose();
  });

  it('leaves "blocked" once the transcription mode changes', async () => {
    const bridge = createFakeBridge({ answer: (call) => (call.command === 'quorvel_status' ? { ...samples.sampleStatus, ready: false, message: 'No model.', setupHint: 'Download one.' } : null) });
    const page = createFakePage();
    const core = createAppCore(bridge, page, {});
    const settings = createSettingsStore(createSettingsStorage(() => new MemoryStorage(), () => {}), () => page.now());
    const windowState = createMainWindowState(core);
    await windowState.engineStatus.refresh();
    const openSettingsView = vi.fn();
    const dictation = startMainDictation({
      core, clock: createFakeClock(page.now()), settings, windowState,
      statistics: { emit: vi.fn(async () => {}), noteRecordingOutcome: vi.fn() },
      paint: { isHidden: () => true }, openSettingsView,
    });
    await dictation.controller.startDictation();
    expect(dictation.controller.getSnapshot()).toMatchObject({ phase: 'blocked', statusMessage: 'No model. Download one.' });
    expect(openSettingsView).toHaveBeenCalled();
    settings.change({ transcriptionMode: 'nimbrel' });
    expect(dictation.controller.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: '', blockedReason: null });
    await dictation.dispose();
  });

  it('stops a recording at the length limit and keeps the text without pasting', async () => {
    const bridge = createFakeBridge({ answer: (call) => answers[call.command]?.(call) ?? null });
    const page = createFakePage();
    const core = createAppCore(bridge, page, {});
    const settings = createSettingsStore(createSettingsStorage(() => new MemoryStorage(), () => {}), () => page.now());
    const windowState = createMainWindowState(core);
    await windowState.engineStatus.refresh();
    const clock = createFakeClock(page.now());
    const dictation = startMainDictation({
      core, clock, settings, windowState,
      statistics: { emit: vi.fn(async () => {}), noteRecordingOutcome: vi.fn() },
      paint: { isHidden: () => true }, openSettingsView: vi.fn(),
    });
    await dictation.controller.startDictation();
    clock.advance(5 * 60_000);
    expect(dictation.controller.getSnapshot().limitNotice).toEqual({ kind: 'reminder', engine: 'local' });
    clock.advance(15 * 60_000);
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('complete'));
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().pasteOutcome).toBe('kept'));
    expect(bridge.calls.map((call) => call.command)).not.toContain('paste_text');
    expect(dictation.controller.getSnapshot().limitNotice).toEqual({ kind: 'stopped', engine: 'local', transcript: 'history' });
    await dictation.dispose();
  });
});
