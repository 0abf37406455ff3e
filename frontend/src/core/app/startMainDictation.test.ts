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
import { deferred } from '../testing/deferred';
import { recordedFailure } from '../testing/recordedEnvelopes';

const monitor = {
  name: 'Screen', scaleFactor: 1, position: { x: 0, y: 0 }, size: { width: 1280, height: 800 },
  workArea: { position: { x: 0, y: 0 }, size: { width: 1280, height: 800 } },
};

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
  'plugin:window|get_all_windows': () => ['main', 'companion'],
  'plugin:window|outer_size': () => ({ width: 300, height: 100 }),
  'plugin:window|available_monitors': () => [monitor],
  'plugin:window|primary_monitor': () => monitor,
};

/** The main window's dictation over a fake bridge, the engine status read once. */
async function start(answer: (call: RecordedCall) => unknown = (call) => answers[call.command]?.(call) ?? null,
  options: { openSettingsView?: () => void; onHotkeysRegistered?: () => void; isStatusAwaited?: boolean } = {}) {
  const bridge = createFakeBridge({ answer });
  const page = createFakePage();
  const core = createAppCore(bridge, page, {});
  const settings = createSettingsStore(createSettingsStorage(() => new MemoryStorage(), () => {}), () => page.now());
  const windowState = createMainWindowState(core);
  const statusRead = windowState.engineStatus.refresh();
  if (options.isStatusAwaited !== false) await statusRead;
  const clock = createFakeClock(page.now());
  const dictation = startMainDictation({
    core, clock, settings, windowState,
    statistics: { emit: vi.fn(async () => {}), noteRecordingOutcome: vi.fn(), evaluateMicrophone: vi.fn(async () => {}) },
    paint: { isHidden: () => true }, openSettingsView: options.openSettingsView ?? vi.fn(),
    ...(options.onHotkeysRegistered !== undefined ? { onHotkeysRegistered: options.onHotkeysRegistered } : {}),
  });
  return { bridge, settings, clock, dictation };
}

describe('a start before the window has the engine status', () => {
  it.each([
    ['the status answers ready', () => samples.sampleStatus, 'recording', ''],
    ['the status read fails', () => { throw recordedFailure('other'); }, 'blocked', recordedFailure('other').error],
  ])('waits for the read under way: %s', async (_case, statusAnswer, phase, statusMessage) => {
    const status = deferred<void>();
    const { dictation, bridge } = await start(async (call) => {
      if (call.command !== 'quorvel_status') return answers[call.command]?.(call) ?? null;
      await status.promise;
      return statusAnswer();
    }, { isStatusAwaited: false });
    const starting = dictation.controller.startDictation();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(dictation.controller.getSnapshot().phase).toBe('idle');
    status.resolve();
    await starting;
    expect(dictation.controller.getSnapshot()).toMatchObject({ phase, ...(phase === 'blocked' ? { statusMessage } : {}) });
    expect(bridge.calls.some((call) => call.command === 'play_sound_cue')).toBe(phase === 'recording');
  });
});

describe('the main window dictation', () => {
  it('a registered dictation hotkey starts and stops a dictation that ends pasted', async () => {
    const registered = vi.fn();
    const { bridge, settings, dictation } = await start(undefined, { onHotkeysRegistered: registered });
    await vi.waitFor(() => expect(registered).toHaveBeenCalled());
    expect(dictation.controller.getSnapshot().lastTranscript).toBe('Saved before.');
    const registration = bridge.calls.find((call) => call.command === 'plugin:global-shortcut|register')!;
    const { hotkeys } = settings.getSnapshot();
    expect(registration.args['shortcuts']).toContain(hotkeys.dictation);

    const press = (state: 'Pressed' | 'Released') =>
      bridge.deliver('global-shortcut', { shortcut: hotkeys.dictation, state, handler: registration.args['handler'] });
    const sentPhases = () => vi.mocked(bridge.emitTo).mock.calls.map(([, , snapshot]) => (snapshot as { phase: string }).phase);
    press('Pressed');
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('recording'));
    await vi.waitFor(() => expect(sentPhases()).toEqual(['recording']));
    press('Released');
    if (hotkeys.activationMode === 'toggle') press('Pressed');
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('complete'));
    expect(bridge.calls.map((call) => call.command)).toContain('paste_text');

    // The companion window is placed once, shown, and told the phases; a push
    // overtaken by a newer one sends nothing, so the last one wins.
    await vi.waitFor(() => expect(sentPhases().at(-1)).toBe('complete'));
    expect(sentPhases()[0]).toBe('recording');
    expect(vi.mocked(bridge.emitTo).mock.calls.every(([target, event]) => target === 'companion' && event === 'companion-state')).toBe(true);
    const windowCalls = bridge.calls.filter((call) => call.args['label'] === 'companion').map((call) => call.command);
    expect(windowCalls.filter((command) => command === 'plugin:window|set_position')).toHaveLength(1);
    expect(windowCalls).toContain('plugin:window|show');
    await dictation.dispose();
  });

  it('the start_dictation and stop_dictation commands drive the same dictation', async () => {
    const { bridge, dictation } = await start();
    await vi.waitFor(() => expect(bridge.listenerCount('dictation-stop-requested')).toBe(1));
    bridge.deliver('dictation-start-requested', null);
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('recording'));
    bridge.deliver('dictation-stop-requested', null);
    await vi.waitFor(() => expect(dictation.controller.getSnapshot()).toMatchObject({ phase: 'complete', pasteOutcome: 'pasted' }));
    // A request without an id asks for no answer.
    expect(bridge.calls.map((call) => call.command)).not.toContain('answer_dictation_request');
    await dictation.dispose();
    expect(bridge.listenerCount('dictation-start-requested')).toBe(0);
  });

  describe('answers each start and stop request with the controller\'s decision', () => {
    const notReady = { ...samples.sampleStatus, ready: false, message: 'No model.', setupHint: 'Download one.' };
    const answered = (bridge: { calls: readonly RecordedCall[] }) =>
      bridge.calls.filter((call) => call.command === 'answer_dictation_request').map((call) => call.args);
    type Request = 'start' | 'stop';
    it.each<[string, Record<string, unknown>, readonly Request[], readonly Record<string, unknown>[]]>([
      ['a stop while idle is refused', {}, ['stop'],
        [{ requestId: 'r1', accepted: false, error: 'No active recording was found.' }]],
      ['a start, a second start and a stop', {}, ['start', 'start', 'stop'], [
        { requestId: 'r1', accepted: true },
        { requestId: 'r2', accepted: false, error: 'A dictation is already under way.' },
        { requestId: 'r3', accepted: true },
      ]],
      ['a start without a ready engine is refused with the blocked text', { quorvel_status: notReady }, ['start'],
        [{ requestId: 'r1', accepted: false, error: 'No model. Download one.' }]],
      ['a start whose microphone fails is refused with its text', { start_native_recording: new Error('No microphone.') }, ['start'],
        [{ requestId: 'r1', accepted: false, error: 'No microphone.' }]],
    ])('%s', async (_case, overrides, requests, expected) => {
      const { bridge, dictation } = await start((call) => {
        if (call.command in overrides) {
          const answer = overrides[call.command];
          if (answer instanceof Error) throw answer;
          return answer;
        }
        return answers[call.command]?.(call) ?? null;
      });
      await vi.waitFor(() => expect(bridge.listenerCount('dictation-stop-requested')).toBe(1));
      for (const [index, request] of requests.entries()) {
        bridge.deliver(`dictation-${request}-requested`, { requestId: `r${index + 1}` });
        await vi.waitFor(() => expect(answered(bridge)).toHaveLength(index + 1));
      }
      expect(answered(bridge)).toEqual(expected);
      await dictation.dispose();
    });

    it('refuses a second stop while the first one\'s recording is being finished', async () => {
      const transcribed = deferred<void>();
      const { bridge, dictation } = await start(async (call) => {
        if (call.command === 'transcribe_quorvel') await transcribed.promise;
        return answers[call.command]?.(call) ?? null;
      });
      await vi.waitFor(() => expect(bridge.listenerCount('dictation-stop-requested')).toBe(1));
      bridge.deliver('dictation-start-requested', { requestId: 'r1' });
      await vi.waitFor(() => expect(answered(bridge)).toHaveLength(1));
      bridge.deliver('dictation-stop-requested', { requestId: 'r2' });
      await vi.waitFor(() => expect(answered(bridge)).toHaveLength(2));
      expect(dictation.controller.getSnapshot().phase).toBe('processing');
      bridge.deliver('dictation-stop-requested', { requestId: 'r3' });
      bridge.deliver('dictation-start-requested', { requestId: 'r4' });
      await vi.waitFor(() => expect(answered(bridge)).toHaveLength(4));
      expect(answered(bridge)).toEqual([
        { requestId: 'r1', accepted: true },
        { requestId: 'r2', accepted: true },
        { requestId: 'r3', accepted: false, error: 'No active recording was found.' },
        { requestId: 'r4', accepted: false, error: 'Finishing the previous dictation…' },
      ]);
      transcribed.resolve();
      await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('complete'));
      await dictation.dispose();
    });
  });

  it('leaves "blocked" once the transcription mode changes', async () => {
    const openSettingsView = vi.fn();
    const { settings, dictation } = await start(
      (call) => (call.command === 'quorvel_status' ? { ...samples.sampleStatus, ready: false, message: 'No model.', setupHint: 'Download one.' } : null),
      { openSettingsView },
    );
    await dictation.controller.startDictation();
    expect(dictation.controller.getSnapshot()).toMatchObject({ phase: 'blocked', statusMessage: 'No model. Download one.' });
    expect(openSettingsView).toHaveBeenCalled();
    settings.change({ transcriptionMode: 'nimbrel' });
    expect(dictation.controller.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: '', blockedReason: null });
    await dictation.dispose();
  });

  it('stops a recording at the length limit and keeps the text without pasting', async () => {
    const { bridge, clock, dictation } = await start();
    await dictation.controller.startDictation();
    clock.advance(5 * 60_000);
    expect(dictation.controller.getSnapshot().limitNotice).toEqual({ kind: 'reminder', engine: 'local' });
    const trayLine = () => bridge.calls.filter((call) => call.command === 'tray_set_status').at(-1)?.args['statusLine'];
    await vi.waitFor(() => expect(trayLine()).toContain(' · Still recording · '));
    clock.advance(15 * 60_000);
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().phase).toBe('complete'));
    await vi.waitFor(() => expect(dictation.controller.getSnapshot().pasteOutcome).toBe('kept'));
    expect(bridge.calls.map((call) => call.command)).not.toContain('paste_text');
    expect(dictation.controller.getSnapshot().limitNotice).toEqual({ kind: 'stopped', engine: 'local', transcript: 'history' });
    await dictation.dispose();
  });
});
