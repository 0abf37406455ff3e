import { describe, expect, it, vi } from 'vitest';
import { createDictationController } from './createDictationController';
import { createFakePorts, deferred, fakeHandle } from '../testing/createFakeDictationPorts';
import { storeSession, type SessionStoreContext } from './storeSession';
import { waitForPaint, PAINT_WAIT_LIMIT_MS } from './waitForPaint';
import { createFakeClock } from '../testing/createFakeClock';
import type { LocalSession } from '../bridge/types/serviceTypes';
import { toCommandError } from '../bridge/commandError';
import { createNativeApi } from '../api/createNativeApi';
import { startRecorder } from '../recorder/startRecorder';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import { recordedFailure, type FailedEnvelope } from '../testing/recordedEnvelopes';
import type { DictationSettings } from './dictationPorts';
import type { DictationFailure } from './dictationState';

async function dictate(overrides: Parameters<typeof createFakePorts>[0] = {}, adjust: (fake: ReturnType<typeof createFakePorts>) => void = () => {}) {
  const fake = createFakePorts(overrides);
  adjust(fake);
  const controller = createDictationController(fake.ports);
  await controller.startDictation();
  fake.log.length = 0;
  await controller.stopDictation();
  return { ...fake, controller, state: controller.getSnapshot() };
}

describe('finishing a dictation', () => {
  it('takes the marker before the stop, pastes with it after the paint wait, then saves', async () => {
    const { log, ports, state } = await dictate();
    expect(log.filter((entry) => !entry.startsWith('status-line') && !entry.startsWith('companion'))).toEqual([
      'cue:stop', 'marker', 'stop', 'transcribe', 'paint', 'paste:marker', 'save',
      'track:dictation_completed', 'track:paste_completed', 'cue:success',
    ]);
    expect(ports.pasteText).toHaveBeenCalledWith('Hello world.', { kind: 'text', signature: '0123456789abcdef' });
    expect(ports.storeSession).toHaveBeenCalledWith(expect.objectContaining({
      mode: 'message', language: 'en', privacyMode: 'local-only', provider: 'local-whisper',
      durationSeconds: 2, wordCount: 2, rawText: 'hello world', text: 'Hello world.',
    }));
    expect(state).toMatchObject({
      phase: 'complete', pasteStatus: 'Pasted into active app', pasteOutcome: 'pasted',
      statusMessage: 'Local transcription completed with balanced profile.',
    });
    expect(ports.track).toHaveBeenCalledWith('dictation_completed', {
      outcome: 'pasted', durationSeconds: 2, wordCount: 2, privacyMode: 'local-only', provider: 'local-whisper', language: 'en',
    });
  });

  it('stops and transcribes before the marker answers, and pastes with that marker once it does', async () => {
    const marker = deferred<{ kind: 'text'; signature: string }>();
    const fake = createFakePorts();
    fake.ports.clipboardMarker.mockReturnValueOnce(marker.promise);
    const controller = createDictationController(fake.ports);
    await controller.startDictation();
    const stopping = controller.stopDictation();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(fake.ports.clipboardMarker).toHaveBeenCalledOnce();
    expect(fake.log).toEqual(expect.arrayContaining(['stop', 'transcribe']));
    expect(fake.ports.pasteText).not.toHaveBeenCalled();
    marker.resolve({ kind: 'text', signature: 'fedcba9876543210' });
    await stopping;
    expect(fake.ports.pasteText).toHaveBeenCalledWith('Hello world.', { kind: 'text', signature: 'fedcba9876543210' });
  });

  it('keeps showing the recording until the transcription is asked for, then shows it under way', async () => {
    const stopped = deferred<Blob>();
    const fake = createFakePorts();
    fake.ports.startRecorder.mockResolvedValueOnce(fakeHandle(fake.log, { stop: () => stopped.promise }));
    const controller = createDictationController(fake.ports);
    await controller.startDictation();
    const stopping = controller.stopDictation();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(controller.getSnapshot()).toMatchObject({ phase: 'recording', isDictating: true });
    expect(controller.hotkeyInputs()).toEqual({ isRecording: false, isStartPending: false });
    expect(fake.ports.pushCompanion).not.toHaveBeenCalledWith('processing', expect.anything());

    fake.ports.transcribe.mockImplementationOnce(() => {
      expect(controller.getSnapshot().phase).toBe('recording');
      return new Promise(() => {});
    });
    stopped.resolve(new Blob([]));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(controller.getSnapshot()).toMatchObject({ phase: 'processing', isDictating: false, statusMessage: 'Transcribing with local engine...' });
    expect(fake.ports.pushCompanion).toHaveBeenLastCalledWith('processing', expect.objectContaining({ activeEngine: 'local' }));
    void stopping;
  });

  it('shows "Pasting and saving..." while it delivers, and pastes with no marker when none was taken', async () => {
    const paint = deferred<void>();
    const fake = createFakePorts({ transcriptionMode: 'nimbrel' });
    fake.ports.waitForPaint.mockReturnValueOnce(paint.promise);
    fake.ports.clipboardMarker.mockRejectedValueOnce('no clipboard');
    const controller = createDictationController(fake.ports);
    await controller.startDictation();
    const stopping = controller.stopDictation();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(controller.getSnapshot()).toMatchObject({
      phase: 'complete', pasteStatus: 'Pasting and saving...', statusMessage: 'Nimbrel transcription completed. Pasting and saving...',
    });
    paint.resolve();
    await stopping;
    expect(fake.ports.pasteText).toHaveBeenCalledWith('Hello world.', null);
    expect(fake.ports.storeSession).toHaveBeenCalledWith(expect.objectContaining({ privacyMode: 'nimbrel', provider: 'nimbrel' }));
  });

  it('copies when the paste fails, and says both failures when the copy fails too', async () => {
    const copied = await dictate({}, ({ ports }) => ports.pasteText.mockRejectedValueOnce('No window to paste into.'));
    expect(copied.log).toContain('copy');
    expect(copied.state).toMatchObject({
      pasteOutcome: 'copied', pasteStatus: 'Copied to clipboard',
      statusMessage: 'Local transcription completed with balanced profile. Auto paste failed (No window to paste into.), so Sevanto copied the transcript to the clipboard.',
    });

    const neither = await dictate({}, ({ ports }) => {
      ports.pasteText.mockRejectedValueOnce(new Error(''));
      ports.copyText.mockRejectedValueOnce('Clipboard is locked.');
      ports.storeSession.mockRejectedValueOnce(undefined);
    });
    expect(neither.state).toMatchObject({
      phase: 'complete', pasteOutcome: 'kept', pasteStatus: 'Transcript kept in Sevanto',
      statusMessage: 'Local transcription completed with balanced profile. Transcript is shown here, but paste/copy failed (Clipboard paste failed.; clipboard fallback failed: Clipboard is locked.) and history could not be saved (History save failed.).',
    });
    expect(neither.ports.track).toHaveBeenCalledWith('dictation_failed', expect.objectContaining({ privacyMode: 'local-only' }));
  });

  it('keeps a clipboard the user changed, pointing to the way back', async () => {
    const cases = [
      [{}, 'Press Ctrl+Shift+V to paste it.'],
      [{ pasteLastLabel: null }, 'You can paste it from History.'],
      [{ pasteLastLabel: null, historyRetention: 'off' as const }, 'Open Sevanto to copy it.'],
    ] as const;
    for (const [settings, hint] of cases) {
      const { state } = await dictate(settings, ({ ports }) =>
        ports.pasteText.mockResolvedValueOnce({ pasted: false, copied: false, method: 'clipboard-changed-kept' }));
      expect(state.pasteStatus).toBe('Kept in Sevanto');
      expect(state.statusMessage).toBe(`Local transcription completed with balanced profile. You copied something while Sevanto was transcribing, so the transcript was not pasted. ${hint}`);
    }
  });

  it('with history off: no save, "Pasting..." as progress, the transcript still pasted later', async () => {
    const { ports, controller } = await dictate({ historyRetention: 'off' });
    expect(ports.storeSession).not.toHaveBeenCalled();
    expect(ports.pushCompanion).toHaveBeenCalledWith('complete', expect.objectContaining({ pasteStatus: 'Pasting...' }));
    await controller.pasteLastTranscript();
    expect(ports.pasteText).toHaveBeenLastCalledWith('Hello world.', null);
  });

  it('the completion text tells the engine pass apart', async () => {
    const cases = [
      [{ fallbackUsed: true, profileUsed: 'fast' }, 'Local transcription completed with fast fallback after medium profile failed.'],
      [{ fallbackUsed: false, wasSlow: true }, 'This local pass was slow. Switch to Fast profile or a lighter model for lower latency.'],
      [{ fallbackUsed: false }, 'Local transcription completed with balanced profile.'],
    ] as const;
    for (const [answer, text] of cases) {
      const { state } = await dictate({}, ({ ports }) =>
        ports.transcribe.mockResolvedValueOnce({ rawText: 'x', finalizedText: 'X.', ...answer }));
      expect(state.statusMessage).toBe(text);
    }
    const backup = await dictate({ transcriptionMode: 'nimbrel' }, ({ ports }) =>
      ports.transcribe.mockResolvedValueOnce({ rawText: 'x', finalizedText: 'X.', fallbackUsed: true }));
    expect(backup.state.statusMessage).toBe('Nimbrel completed through the backup route.');
  });

  it('a short recording counts as one second', async () => {
    const { ports } = await dictate({}, ({ ports, log }) => {
      const handle = fakeHandle(log);
      handle.stop = async () => new Blob([]);
      ports.startRecorder.mockResolvedValueOnce(handle);
      ports.clock.jump(-9_700);
    });
    expect(ports.transcribe).toHaveBeenCalledWith('local', expect.any(Blob), 1);
  });
});

describe('finishing failures', () => {
  /** What the native recorder's stop rejects with when the shell answers this envelope. */
  const nativeStop = async (openedDevice: string, envelope: FailedEnvelope): Promise<unknown> => {
    const bridge = createFakeBridge({
      answer: ({ command }) => {
        if (command === 'start_native_recording') return { startedAt: 1_000, sampleRate: 48_000, deviceName: openedDevice, requestedDeviceMissing: false };
        throw envelope;
      },
    });
    const page = createFakePage();
    const handle = await startRecorder({ bridge, page, native: createNativeApi({ bridge, page }) }, { source: 'microphone' });
    return handle.stop().then(() => new Error('the stop should have failed'), (reason: unknown) => reason);
  };
  const errorCases: readonly (readonly [string, Partial<DictationSettings>, 'stop' | 'transcribe', () => unknown, string, DictationFailure])[] = [
    ['the microphone vanished: the device the recording opened', {}, 'stop', () => nativeStop('USB Mic', recordedFailure('disconnected')),
      'The microphone USB Mic was disconnected during recording. Reconnect it.', 'microphoneDisconnected'],
    ['nothing captured: the recorder’s text', {}, 'stop', () => nativeStop('USB Mic', { ok: false, error: 'No microphone audio was captured.', kind: 'other' }),
      'No microphone audio was captured.', 'microphone'],
    ['the engine could not start: the engine-start text', {}, 'transcribe', () => toCommandError(recordedFailure('notStarted')), 'The local engine could not start.', 'other'],
    ['a model not installed: its own text', {}, 'transcribe', () => toCommandError(recordedFailure('notFound')), 'Model small is not installed yet.', 'other'],
    ['another engine failure: its own text', {}, 'transcribe', () => toCommandError(recordedFailure('other')), recordedFailure('other').error, 'other'],
    ['local failure with text', {}, 'transcribe', () => '  Model file is damaged.  ', 'Model file is damaged.', 'other'],
    ['local failure without text', {}, 'transcribe', () => '', 'Local dictation failed. Check microphone permission and local model setup, then try again.', 'other'],
    ['Nimbrel failure', { transcriptionMode: 'nimbrel' as const }, 'transcribe', () => 'quota exceeded', 'Nimbrel: quota exceeded', 'nimbrel'],
    ['Nimbrel never reached', { transcriptionMode: 'nimbrel' as const }, 'transcribe', () => toCommandError(recordedFailure('network')),
      `Nimbrel: ${recordedFailure('network').error}`, 'nimbrelUnreachable'],
    ['Nimbrel timed out', { transcriptionMode: 'nimbrel' as const }, 'transcribe', () => toCommandError(recordedFailure('timeout')),
      `Nimbrel: ${recordedFailure('timeout').error}`, 'nimbrelUnreachable'],
  ];

  it.each(errorCases)('%s: error phase, its wording and failure, the error cue, no paste or save', async (_name, settings, where, reason, expected, failure) => {
    const { state, ports, log } = await dictate(settings, ({ ports, log }) => {
      if (where === 'stop') {
        const handle = fakeHandle(log);
        handle.stop = async () => { throw await reason(); };
        ports.startRecorder.mockResolvedValueOnce(handle);
      } else {
        ports.transcribe.mockImplementationOnce(async () => { throw await reason(); });
      }
    });
    expect(state).toMatchObject({ phase: 'error', statusMessage: expected, liveText: '', pasteOutcome: null, activeEngine: null, failure, isDictating: false });
    expect(log.filter((entry) => entry.startsWith('cue:'))).toEqual(['cue:stop', 'cue:error']);
    expect(ports.pasteText).not.toHaveBeenCalled();
    expect(ports.storeSession).not.toHaveBeenCalled();
    expect(ports.track).toHaveBeenCalledWith('dictation_failed', expect.objectContaining({ errorCode: expect.any(String) }));
    expect(ports.pushCompanion).toHaveBeenLastCalledWith('error', expect.objectContaining({ statusMessage: expected, liveText: '', failure }));
  });
});

describe('storeSession', () => {
  function context(retention: 'keep-100' | '30-days' | 'off', deleted = 0) {
    const prune = deferred<{ deleted: number }>();
    const native = {
      saveSession: vi.fn(async (_entry: LocalSession) => {}),
      pruneSessions: vi.fn(() => prune.promise),
      listSessions: vi.fn(async () => [] as LocalSession[]),
    };
    const ctx: SessionStoreContext = {
      native, clock: { now: () => Date.UTC(2026, 0, 2, 3, 4, 5, 6) }, retention: () => retention,
      onStored: vi.fn(), onListReloaded: vi.fn(),
    };
    return { ctx, native, prune, deleted };
  }
  const draft = { title: 'Message 3:04', mode: 'message', language: 'en', privacyMode: 'local-only', provider: 'local-whisper', durationSeconds: 1, wordCount: 1, rawText: 'a', text: 'A.' } as const;

  it('saves with an id and creation time and does not wait for the prune', async () => {
    const { ctx, native, prune } = context('30-days');
    const entry = await storeSession(ctx, draft);
    expect(entry.createdAt).toBe('2026-01-02T03:04:05.006Z');
    expect(entry.id).toMatch(/^session_[0-9a-z]+_[0-9a-z]{8}$/);
    expect(native.pruneSessions).toHaveBeenCalledWith({ maxAgeDays: 30, maxCount: 100 });
    expect(ctx.onStored).toHaveBeenCalledWith(entry);
    expect(native.listSessions).not.toHaveBeenCalled();
    prune.resolve({ deleted: 2 });
    await vi.waitFor(() => expect(ctx.onListReloaded).toHaveBeenCalled());
  });

  it('reloads nothing when the prune deleted nothing, and fails with the save error', async () => {
    const { ctx, native, prune } = context('keep-100');
    await storeSession(ctx, draft);
    prune.resolve({ deleted: 0 });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(native.listSessions).not.toHaveBeenCalled();
    native.saveSession.mockRejectedValueOnce('disk full');
    await expect(storeSession(ctx, draft)).rejects.toBe('disk full');
    expect(native.pruneSessions).toHaveBeenCalledTimes(1);
  });
});

describe('waitForPaint', () => {
  it('resolves at the second frame, at the limit without frames, and at once when hidden', async () => {
    const clock = createFakeClock();
    const frames: (() => void)[] = [];
    let done = false;
    void waitForPaint({ clock, isHidden: () => false, requestAnimationFrame: (run) => void frames.push(run) }).then(() => { done = true; });
    frames.shift()!();
    await Promise.resolve();
    expect(done).toBe(false);
    frames.shift()!();
    await Promise.resolve();
    expect(done).toBe(true);
    expect(clock.pendingTimers()).toBe(0);

    let limited = false;
    void waitForPaint({ clock, isHidden: () => false, requestAnimationFrame: () => {} }).then(() => { limited = true; });
    clock.advance(PAINT_WAIT_LIMIT_MS - 1);
    await Promise.resolve();
    expect(limited).toBe(false);
    clock.advance(1);
    await Promise.resolve();
    expect(limited).toBe(true);

    await waitForPaint({ clock, isHidden: () => true, requestAnimationFrame: () => {} });
  });
});
