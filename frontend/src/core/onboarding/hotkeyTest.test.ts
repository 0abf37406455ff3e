import { describe, expect, it } from 'vitest';
import type { RecorderHandle } from '../recorder/recorderHandle';
import { createFakeClock } from '../testing/createFakeClock';
import { deferred, type Deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { createHotkeyTest, kTestRecordingLimitMs, type HotkeyTestPhase } from './hotkeyTest';
import { hotkeyTestMessage, type HotkeyStepPhase } from './hotkeyTestMessage';

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

function harness() {
  const clock = createFakeClock();
  const log: string[] = [];
  const phases: HotkeyTestPhase[] = [];
  const texts: string[] = [];
  let opening: Deferred<RecorderHandle> = deferred();
  let stopping: Deferred<Blob> = deferred();
  let transcribing: Deferred<{ rawText: string; finalizedText: string }> = deferred();
  const handle: RecorderHandle = {
    startedAt: 0,
    format: 'wav',
    source: 'microphone',
    deviceName: null,
    requestedDeviceMissing: false,
    stop() {
      log.push('stop');
      return stopping.promise;
    },
  };
  const test = createHotkeyTest({
    clock,
    startRecording() {
      log.push('open');
      return opening.promise;
    },
    transcribe() {
      log.push('transcribe');
      return transcribing.promise;
    },
    noteRecordingOutcome: (outcome) => log.push(outcome.ok ? 'outcome ok' : `outcome ${String(outcome.error)}`),
    onPhase: (phase) => phases.push(phase),
    onText: (text) => texts.push(text),
  });
  return {
    clock, log, phases, texts, test, handle,
    async open() { opening.resolve(handle); await flush(); },
    async failOpen() { opening.reject(new Error('no microphone')); await flush(); },
    async stopped(error?: unknown) { if (error === undefined) stopping.resolve(new Blob(['wav'])); else stopping.reject(error); await flush(); },
    async transcribed(finalizedText: string, rawText = finalizedText) { transcribing.resolve({ rawText, finalizedText }); await flush(); },
    async transcriptionFails() { transcribing.reject(new Error('whisper failed')); await flush(); },
    reset() { opening = deferred(); stopping = deferred(); transcribing = deferred(); },
  };
}

describe('HotkeyTest', () => {
  it('records, stops and passes with the finalised text', async () => {
    const h = harness();
    void h.test.start();
    expect(h.test.isRecording()).toBe(true);
    await h.open();
    void h.test.stop();
    await h.stopped();
    await h.transcribed('  Hello there.  ', 'hello there');
    expect(h.phases).toEqual(['preparing', 'recording', 'processing', 'passed']);
    expect(h.texts).toEqual(['Hello there.']);
    expect(h.log).toEqual(['open', 'stop', 'outcome ok', 'transcribe']);
  });

  it.each<[string, string, string, HotkeyTestPhase, string]>([
    ['the raw text when nothing was finalised', '', ' hello ', 'passed', 'hello'],
    ['nothing at all', ' ', '', 'no-speech', ''],
    ['a phrase made of silence', 'Thank you.', 'Thank you.', 'no-speech', ''],
  ])('ends on %s', async (_name, finalized, raw, phase, text) => {
    const h = harness();
    void h.test.start();
    await h.open();
    void h.test.stop();
    await h.stopped();
    await h.transcribed(finalized, raw);
    expect(h.phases.at(-1)).toBe(phase);
    expect(h.texts).toEqual([text]);
  });

  it('a stop while the microphone opens stops right after the recording starts', async () => {
    const h = harness();
    void h.test.start();
    void h.test.stop();
    expect(h.log).toEqual(['open']);
    await h.open();
    expect(h.phases).toEqual(['preparing', 'recording', 'processing']);
    expect(h.log).toEqual(['open', 'stop']);
    expect(h.clock.pendingTimers()).toBe(0);
  });

  it('stops by itself after 30 seconds', async () => {
    const h = harness();
    void h.test.start();
    await h.open();
    h.clock.advance(kTestRecordingLimitMs - 1);
    expect(h.phases.at(-1)).toBe('recording');
    h.clock.advance(1);
    expect(h.phases.at(-1)).toBe('processing');
    expect(h.log).toEqual(['open', 'stop']);
  });

  it.each<[string, (h: ReturnType<typeof harness>) => Promise<void>, HotkeyTestPhase, string[]]>([
    ['the microphone does not open', async (h) => h.failOpen(), 'capture-failed', ['open']],
    [
      'the recording cannot be stopped',
      async (h) => { await h.open(); void h.test.stop(); await h.stopped('device gone'); },
      'capture-failed',
      ['open', 'stop', 'outcome device gone'],
    ],
    [
      'the engine fails',
      async (h) => { await h.open(); void h.test.stop(); await h.stopped(); await h.transcriptionFails(); },
      'transcription-failed',
      ['open', 'stop', 'outcome ok', 'transcribe'],
    ],
  ])('fails when %s', async (_name, run, phase, log) => {
    const h = harness();
    void h.test.start();
    await run(h);
    expect(h.phases.at(-1)).toBe(phase);
    expect(h.log).toEqual(log);
  });

  it('once disposed, closes a microphone that opens late and reports nothing more', async () => {
    const h = harness();
    void h.test.start();
    h.test.dispose();
    await h.open();
    expect(h.log).toEqual(['open', 'stop']);
    expect(h.phases).toEqual(['preparing']);
    void h.test.start();
    void h.test.stop();
    expect(h.log).toEqual(['open', 'stop']);
  });

  it('disposed while recording: stops the recording and its timer', async () => {
    const h = harness();
    void h.test.start();
    await h.open();
    h.test.dispose();
    expect(h.log).toEqual(['open', 'stop']);
    expect(h.clock.pendingTimers()).toBe(0);
  });

  it('disposed while transcribing: the answer is dropped', async () => {
    const h = harness();
    void h.test.start();
    await h.open();
    void h.test.stop();
    await h.stopped();
    h.test.dispose();
    await h.transcribed('Hello there.');
    expect(h.phases.at(-1)).toBe('processing');
    expect(h.texts).toEqual([]);
  });
});

describe('hotkeyTestMessage', () => {
  const t = en.onboardingWizard;
  const S = 'Ctrl+Shift+Space';
  it.each<[HotkeyStepPhase, 'toggle' | 'hold', 'waiting' | 'error' | 'success', string]>([
    ['arming', 'toggle', 'waiting', 'Getting your shortcut ready…'],
    ['preparing', 'hold', 'waiting', 'Opening the microphone. Allow microphone access if asked, then wait for Recording.'],
    ['recording', 'hold', 'waiting', 'Recording. Say a short sentence, then release the shortcut to stop. This test stops after 30 seconds at most.'],
    ['recording', 'toggle', 'waiting', `Recording. Say a short sentence, then press ${S} again to stop. This test stops after 30 seconds at most.`],
    ['processing', 'toggle', 'waiting', 'Turning your recording into text on this device…'],
    ['no-speech', 'toggle', 'error', t.testNoSpeech],
    ['capture-failed', 'hold', 'error', t.testCaptureFailed],
    ['transcription-failed', 'toggle', 'error', 'Recording finished, but Local transcription failed. Check the model in Settings › Engine, then try again.'],
    ['passed', 'hold', 'success', 'Your hotkey works and Local recognized your words. Review the result below.'],
    ['unavailable', 'toggle', 'error', `${S} could not be reserved. It may be used by another app or the system. Try a different shortcut.`],
    ['timeout', 'hold', 'error', `Sevanto did not see ${S}. Press it within 20 seconds after you click Test hotkey. If it still does not react, another app or the system may be using it.`],
    ['waiting', 'hold', 'waiting', `Hold ${S} and speak, then release to stop.`],
    ['waiting', 'toggle', 'waiting', `Press ${S} to start, then press again to stop.`],
    ['idle', 'toggle', 'waiting', `Press ${S} to start, then press again to stop.`],
  ])('%s in %s mode', (phase, mode, tone, text) => {
    expect(hotkeyTestMessage(phase, S, mode, t)).toEqual({ tone, text });
  });
});
