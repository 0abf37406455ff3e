import { describe, expect, it, vi } from 'vitest';
import type { HotkeyBinding } from '../hotkeys/createGlobalShortcutManager';
import type { ShortcutEvent } from '../hotkeys/globalShortcutApi';
import { bindDictationHotkeys } from './bindDictationHotkeys';
import { classifyHotkeyEvent } from '../hotkeys/classifyHotkeyEvent';
import type { HotkeySettings } from '../hotkeys/hotkeySettings';
import { createDictationController, decideEngine } from './createDictationController';
import { createFakePorts, deferred, fakeHandle } from '../testing/createFakeDictationPorts';
import type { RecorderHandle } from '../recorder/recorderHandle';

const flush = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function setup(overrides: Parameters<typeof createFakePorts>[0] = {}) {
  const fake = createFakePorts(overrides);
  const controller = createDictationController(fake.ports);
  return { ...fake, controller };
}

describe('decideEngine', () => {
  it.each([
    ['local', false, true, { kind: 'start', engine: 'local' }],
    ['local', false, false, { kind: 'blocked', reason: 'local-setup' }],
    ['nimbrel', false, false, { kind: 'start', engine: 'nimbrel' }],
    ['nimbrel', true, true, { kind: 'start', engine: 'local' }],
    ['nimbrel', true, false, { kind: 'blocked', reason: 'local-setup' }],
  ] as const)('mode %s, lock %s, ready %s', (mode, locked, ready, expected) => {
    expect(decideEngine(mode, locked, ready)).toEqual(expected);
  });
});

describe('dictation controller phases', () => {
  it('runs a whole dictation: cues, companion and status line follow each phase', async () => {
    const { controller, log, ports } = setup();
    await controller.startDictation();
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'recording',
      isDictating: true,
      activeEngine: 'local',
      liveText: 'Recording locally. Stop to transcribe with the on-device engine.',
    });
    expect(log.slice(0, 5)).toEqual(['revive-companion', 'status-line:recording', 'companion:recording', 'cue:start', 'start-recorder']);

    await controller.stopDictation();
    const state = controller.getSnapshot();
    expect(state).toMatchObject({ phase: 'complete', isDictating: false, activeEngine: null, liveText: 'Hello world.', pasteOutcome: 'pasted' });
    expect(state.lastTranscript).toBe('Hello world.');
    // The last line follows the engine being cleared once the dictation is over.
    expect(ports.showStatusLine.mock.calls.map(([call]) => call)).toEqual([
      { phase: 'recording', activeEngine: 'local', limitNotice: null },
      { phase: 'processing', activeEngine: 'local', limitNotice: null },
      { phase: 'complete', activeEngine: 'local', limitNotice: null },
      { phase: 'complete', activeEngine: null, limitNotice: null },
    ]);
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:stop', 'cue:success']);
    expect(log.filter((entry) => entry.startsWith('companion:'))).toEqual([
      'companion:recording', 'companion:processing', 'companion:complete', 'companion:complete',
    ]);
  });

  it('Nimbrel selected under the lock records with the on-device engine', async () => {
    const { controller } = setup({ transcriptionMode: 'nimbrel', nimbrelLocked: true });
    await controller.startDictation();
    expect(controller.getSnapshot().activeEngine).toBe('local');
  });

  it('a start with the engine not ready blocks: message and hint, settings view, no cue, no microphone', async () => {
    const { controller, ports, log } = setup();
    ports.engineReadiness.mockResolvedValue({ ready: false, message: 'No model is installed.', setupHint: 'Download a model in Settings.' });
    await controller.startDictation();
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'blocked',
      blockedReason: 'local-setup',
      statusMessage: 'No model is installed. Download a model in Settings.',
    });
    expect(log).toEqual(['status-line:blocked', 'open-settings']);
    controller.resetToIdle(false);
    expect(controller.getSnapshot()).toMatchObject({ phase: 'idle', blockedReason: null, statusMessage: '' });
  });

  it('a microphone that cannot open: error with the native text, the earlier live text back, the error cue', async () => {
    const { controller, ports, log } = setup();
    controller.editLiveText('draft');
    ports.startRecorder.mockRejectedValueOnce('Microphone access was denied.');
    await controller.startDictation();
    expect(controller.getSnapshot()).toMatchObject({ phase: 'error', statusMessage: 'Microphone access was denied.', liveText: 'draft', isDictating: false, activeEngine: null });
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:error']);
    expect(controller.hotkeyInputs().isRecording).toBe(false);

    ports.startRecorder.mockRejectedValueOnce({});
    await controller.startDictation();
    expect(controller.getSnapshot().statusMessage).toBe('Unable to start microphone recording.');
  });

  it('a missing chosen microphone is no failure: the fallback sentence is the status', async () => {
    const { controller, ports, log } = setup({ microphoneName: 'Desk Mic' });
    ports.startRecorder.mockResolvedValueOnce(fakeHandle(log, { requestedDeviceMissing: true, deviceName: null }));
    await controller.startDictation();
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'recording',
      statusMessage: 'Desk Mic is not connected, so Sevanto used the system default microphone.',
    });
  });

  it('a stop with nothing recorded: error and the error cue, from any phase', async () => {
    for (const phase of ['idle', 'complete'] as const) {
      const { controller, log } = setup();
      if (phase === 'complete') {
        await controller.startDictation();
        await controller.stopDictation();
      }
      log.length = 0;
      await controller.stopDictation();
      expect(controller.getSnapshot()).toMatchObject({ phase: 'error', statusMessage: 'No active recording was found.' });
      expect(log).toContain('cue:error');
    }
  });

  it('a second press while transcribing is refused and shows "Finishing the previous dictation…"', async () => {
    const { controller, ports, log } = setup();
    const transcription = deferred<Awaited<ReturnType<typeof ports.transcribe>>>();
    ports.transcribe.mockReturnValueOnce(transcription.promise);
    await controller.startDictation();
    const stopping = controller.stopDictation();
    await flush();
    log.length = 0;
    await controller.startDictation();
    expect(controller.getSnapshot()).toMatchObject({ phase: 'processing', statusMessage: 'Finishing the previous dictation…' });
    expect(log).toEqual(['companion:processing']);
    expect(ports.pushCompanion).toHaveBeenLastCalledWith('processing', { statusMessage: 'Finishing the previous dictation…', activeEngine: 'local' });
    expect(ports.startRecorder).toHaveBeenCalledTimes(1);

    transcription.resolve({ rawText: 'a', finalizedText: 'A.', fallbackUsed: false });
    await stopping;
    expect(controller.getSnapshot().phase).toBe('complete');
    await controller.startDictation();
    expect(controller.getSnapshot().phase).toBe('recording');
  });

  describe('a request arriving while the dictation is being finished', () => {
    it.each<[string, (controller: ReturnType<typeof setup>['controller']) => Promise<void>]>([
      ['a second stop', (controller) => controller.stopDictation()],
      ['a stop from the hotkey', (controller) => controller.onHotkeyAction('stop-dictation')],
      ['two more stops and a start', async (controller) => {
        await controller.stopDictation();
        await controller.stopDictation();
        await controller.startDictation();
      }],
    ])('%s: no error, no error cue, no second recording; the first is delivered', async (_case, request) => {
      const { controller, ports, log } = setup({ transcriptionMode: 'nimbrel' });
      const transcription = deferred<Awaited<ReturnType<typeof ports.transcribe>>>();
      ports.transcribe.mockReturnValueOnce(transcription.promise);
      await controller.startDictation();
      const finishing = controller.stopDictation();
      await flush();

      await request(controller);
      expect(controller.getSnapshot()).toMatchObject({ phase: 'processing', activeEngine: 'nimbrel' });
      expect(controller.hotkeyInputs()).toEqual({ isRecording: false, isStartPending: false });

      transcription.resolve({ rawText: 'a', finalizedText: 'A.', fallbackUsed: false });
      await finishing;
      expect(controller.getSnapshot()).toMatchObject({ phase: 'complete', liveText: 'A.' });
      expect(ports.startRecorder).toHaveBeenCalledTimes(1);
      expect(ports.pasteText).toHaveBeenCalledTimes(1);
      expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:stop', 'cue:success']);

      await controller.startDictation();
      expect(controller.getSnapshot().phase).toBe('recording');
      expect(ports.startRecorder).toHaveBeenCalledTimes(2);
    });
  });

  describe('a start before the engine status has answered', () => {
    const notReady = { ready: false, message: 'No model is installed.', setupHint: 'Download a model in Settings.' };
    it.each([
      ['ready', { ready: true, message: '', setupHint: '' }, 'recording', ''],
      ['not ready', notReady, 'blocked', 'No model is installed. Download a model in Settings.'],
      ['the read failed', { ready: false, message: 'Failed to read the engine status.', setupHint: '' }, 'blocked', 'Failed to read the engine status.'],
    ] as const)('waits for the answer (%s) and decides on it', async (_case, readiness, phase, statusMessage) => {
      const { controller, ports, log } = setup();
      const answer = deferred<typeof readiness>();
      ports.engineReadiness.mockReturnValueOnce(answer.promise);
      const starting = controller.startDictation();
      await flush();
      expect(controller.getSnapshot().phase).toBe('idle');
      expect(controller.hotkeyInputs().isStartPending).toBe(true);
      expect(ports.startRecorder).not.toHaveBeenCalled();

      answer.resolve(readiness);
      await starting;
      expect(controller.getSnapshot()).toMatchObject({ phase, ...(phase === 'blocked' ? { statusMessage } : {}) });
      expect(log.includes('cue:start')).toBe(phase === 'recording');
    });

    it.each<[string, (controller: ReturnType<typeof setup>['controller']) => Promise<void>]>([
      ['a stop', (controller) => controller.stopDictation()],
      ['the hold key released', (controller) => controller.onHotkeyAction('cancel-pending-start')],
    ])('%s while it waits withdraws the start: no microphone, no cue, no error', async (_case, withdraw) => {
      const { controller, ports, log } = setup();
      const answer = deferred<{ ready: boolean; message: string; setupHint: string }>();
      ports.engineReadiness.mockReturnValueOnce(answer.promise);
      const starting = controller.startDictation();
      await withdraw(controller);
      answer.resolve({ ready: true, message: '', setupHint: '' });
      await starting;
      expect(controller.getSnapshot().phase).toBe('idle');
      expect(ports.startRecorder).not.toHaveBeenCalled();
      expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual([]);
      await controller.startDictation();
      expect(controller.getSnapshot().phase).toBe('recording');
    });
  });

  it('a stop while the microphone opens plays the stop cue at once and stops when it answers', async () => {
    const { controller, ports, log } = setup();
    const opening = deferred<RecorderHandle>();
    ports.startRecorder.mockReturnValueOnce(opening.promise);
    const starting = controller.startDictation();
    await controller.stopDictation();
    expect(controller.getSnapshot()).toMatchObject({ phase: 'processing', statusMessage: 'Stopping recording as soon as the microphone is ready...' });
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:stop']);

    opening.resolve(fakeHandle(log));
    await starting;
    expect(controller.getSnapshot().phase).toBe('complete');
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:stop', 'cue:success']);
  });

  it('the theme "none" asks for no cue at all', async () => {
    const { controller, ports } = setup({ startSound: 'none' });
    await controller.startDictation();
    controller.onLimitStage('warning');
    await controller.stopDictation();
    expect(ports.playCue).not.toHaveBeenCalled();
  });
});

describe('length-limit stages', () => {
  it('reminder and warning set the notice with their cues; the limit stops without pasting', async () => {
    const { controller, ports, log } = setup();
    controller.onLimitStage('reminder');
    expect(ports.playCue).not.toHaveBeenCalled();

    await controller.startDictation();
    controller.onLimitStage('reminder');
    expect(controller.getSnapshot().limitNotice).toEqual({ kind: 'reminder', engine: 'local' });
    controller.onLimitStage('warning');
    expect(controller.getSnapshot().limitNotice).toEqual({ kind: 'warning', engine: 'local' });
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:start', 'cue:start', 'cue:error']);
    // The status-bar line follows the notice within the recording phase.
    expect(ports.showStatusLine.mock.calls.slice(-2).map(([call]) => call.limitNotice)).toEqual([
      { kind: 'reminder', engine: 'local' },
      { kind: 'warning', engine: 'local' },
    ]);

    controller.onLimitStage('limit');
    await flush();
    await flush();
    expect(ports.pasteText).not.toHaveBeenCalled();
    expect(ports.copyText).not.toHaveBeenCalled();
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'complete',
      pasteOutcome: 'kept',
      pasteStatus: 'Transcript kept in Sevanto',
      limitNotice: { kind: 'stopped', engine: 'local', transcript: 'history' },
    });

    await controller.startDictation();
    await controller.stopDictation();
    expect(ports.pasteText).toHaveBeenCalledTimes(1);
  });
});

describe('hotkeys', () => {
  const hotkeys = (activationMode: 'toggle' | 'hold'): HotkeySettings =>
    ({ dictation: 'Control+Shift+Space', pasteLast: 'Control+Shift+V', activationMode }) as HotkeySettings;
  const press = async (controller: ReturnType<typeof setup>['controller'], mode: 'toggle' | 'hold', state: 'Pressed' | 'Released', shortcut = 'Control+Shift+Space') => {
    const { isRecording, isStartPending } = controller.hotkeyInputs();
    await controller.onHotkeyAction(classifyHotkeyEvent({ shortcut, state } as never, hotkeys(mode), isRecording, isStartPending));
  };

  it('toggle: press starts, release does nothing, the next press stops', async () => {
    const { controller } = setup();
    await press(controller, 'toggle', 'Pressed');
    await press(controller, 'toggle', 'Released');
    expect(controller.getSnapshot().phase).toBe('recording');
    await press(controller, 'toggle', 'Pressed');
    expect(controller.getSnapshot().phase).toBe('complete');
  });

  it('hold: press starts, a second press is ignored, release stops', async () => {
    const { controller, ports } = setup();
    await press(controller, 'hold', 'Pressed');
    await press(controller, 'hold', 'Pressed');
    expect(ports.startRecorder).toHaveBeenCalledTimes(1);
    expect(controller.getSnapshot().phase).toBe('recording');
    await press(controller, 'hold', 'Released');
    expect(controller.getSnapshot().phase).toBe('complete');
  });

  it('paste last while recording pastes but leaves the phase alone', async () => {
    const { controller, ports } = setup();
    controller.setLastTranscript('earlier text');
    await press(controller, 'toggle', 'Pressed');
    await press(controller, 'toggle', 'Pressed', 'Control+Shift+V');
    expect(ports.pasteText).toHaveBeenCalledWith('earlier text', null);
    expect(controller.getSnapshot()).toMatchObject({ phase: 'recording', isDictating: true, pasteOutcome: null, pasteStatus: '' });
  });
});

describe('paste last', () => {
  it('takes the last transcript, else the newest history entry unless history is off, else the live text', async () => {
    const { controller, ports, settings } = setup();
    ports.newestHistoryText.mockReturnValue('from history');
    await controller.pasteLastTranscript();
    expect(ports.pasteText).toHaveBeenLastCalledWith('from history', null);
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'complete',
      pasteStatus: 'Pasted last transcript',
      pasteOutcome: 'pasted',
      statusMessage: 'Last transcript sent to the active app.',
    });

    Object.assign(settings, { historyRetention: 'off' });
    controller.editLiveText('typed here');
    await controller.pasteLastTranscript();
    expect(ports.pasteText).toHaveBeenLastCalledWith('typed here', null);

    controller.setLastTranscript('last one');
    ports.pasteText.mockResolvedValueOnce({ pasted: false, copied: true, method: 'clipboard' });
    await controller.pasteLastTranscript();
    expect(ports.pasteText).toHaveBeenLastCalledWith('last one', null);
    expect(controller.getSnapshot()).toMatchObject({ pasteOutcome: 'copied', statusMessage: 'Last transcript copied to clipboard. Paste it in the target app.' });
  });

  it('says so when there is nothing, and shows a paste failure', async () => {
    const { controller, ports } = setup({ historyRetention: 'off' });
    controller.editLiveText('   ');
    await controller.pasteLastTranscript();
    expect(controller.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: 'No transcript available to paste yet.' });
    expect(ports.pasteText).not.toHaveBeenCalled();

    controller.setLastTranscript('text');
    ports.pasteText.mockRejectedValueOnce('Paste is not allowed.');
    await controller.pasteLastTranscript();
    expect(controller.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: 'Paste is not allowed.' });
    ports.pasteText.mockRejectedValueOnce(new Error(''));
    await controller.pasteLastTranscript();
    expect(controller.getSnapshot().statusMessage).toBe('Unable to paste last transcript.');
  });
});

describe('bindDictationHotkeys', () => {
  it('registers both shortcuts and drives the controller with the hotkeys of each event', async () => {
    const { controller, ports } = setup();
    let handler: ((event: ShortcutEvent) => void) | null = null;
    const manager = {
      update: vi.fn(async (_bindings: readonly HotkeyBinding[], next: (event: ShortcutEvent) => void) => {
        handler = next;
        return { registered: [], failures: [], stale: false };
      }),
    };
    let hotkeys: HotkeySettings = { dictation: 'Control+Shift+Space', pasteLast: '', activationMode: 'hold' };
    await bindDictationHotkeys(manager, controller, () => hotkeys);
    expect(manager.update.mock.calls[0]![0]).toEqual([{ role: 'dictation', shortcut: 'Control+Shift+Space' }]);

    handler!({ shortcut: 'Control+Shift+Space', state: 'Pressed' } as ShortcutEvent);
    await vi.waitFor(() => expect(controller.getSnapshot().phase).toBe('recording'));
    hotkeys = { ...hotkeys, activationMode: 'toggle' };
    handler!({ shortcut: 'Control+Shift+Space', state: 'Released' } as ShortcutEvent);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(controller.getSnapshot().phase).toBe('recording');
    handler!({ shortcut: 'Control+Shift+Space', state: 'Pressed' } as ShortcutEvent);
    await vi.waitFor(() => expect(controller.getSnapshot().phase).toBe('complete'));
    expect(ports.pasteText).toHaveBeenCalledTimes(1);
  });
});
