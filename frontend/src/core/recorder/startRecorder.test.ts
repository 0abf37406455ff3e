import { afterEach, describe, expect, it, vi } from 'vitest';
import { createNativeApi } from '../api/createNativeApi';
import { KeptRecording, recordingBlob } from '../api/recording';
import { createFakeAudioContext, createFakeStream } from '../testing/createFakeAudio';
import { createFakeBridge, type Answer } from '../testing/createFakeBridge';
import { createFakePage, FIXED_NOW } from '../testing/createFakePage';
import type { PageFacilities } from '../page/pageFacilities';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { textsForLocale } from '../texts/textsForLocale';
import { MICROPHONE_TIMEOUT_MESSAGE, MICROPHONE_UNAVAILABLE_MESSAGE } from './capturePageMicrophone';
import { recordedFailure, type FailedEnvelope } from '../testing/recordedEnvelopes';
import { MicrophoneDisconnectedError } from './microphoneDisconnected';
import { startRecorder } from './startRecorder';

function shellRecorder(answer: Answer) {
  const bridge = createFakeBridge({ answer });
  const page = createFakePage();
  return { bridge, start: () => startRecorder({ bridge, page, native: createNativeApi({ bridge, page }) }, { source: 'microphone' }) };
}

function pageRecorder(overrides: Partial<PageFacilities>, texts?: () => InterfaceTexts) {
  const bridge = createFakeBridge({ inShell: false });
  const page = createFakePage(overrides);
  const context = { bridge, page, native: createNativeApi({ bridge, page }), ...(texts !== undefined ? { texts } : {}) };
  return (onLevels?: (levels: number[]) => void) => startRecorder(context, { source: 'microphone', onLevels });
}

afterEach(() => {
  vi.useRealTimers();
});

describe('the native recorder inside the shell', () => {
  const started = { startedAt: 0, sampleRate: 48000, deviceName: null, requestedDeviceMissing: true };
  const stopped = (durationMs: number) => ({ audioBase64: 'UklGRiQAAAA=', mimeType: 'audio/wav', startedAt: 1, durationMs });

  it('starts at the current time when the answer has none and carries the device facts', async () => {
    const { start, bridge } = shellRecorder(() => started);
    const handle = await start();
    expect(handle).toMatchObject({ startedAt: FIXED_NOW, format: 'wav', source: 'microphone', deviceName: null, requestedDeviceMissing: true });
    expect(bridge.calls).toEqual([{ command: 'start_native_recording', args: { deviceName: null } }]);
  });

  it.each([
    [1500, 1500, 'recording-3'],
    [0, undefined, null],
  ])('stop with durationMs %s sets capturedDurationMs %s and yields the decoded WAV, kept as %s', async (durationMs, captured, id) => {
    const { start } = shellRecorder(({ command }) =>
      command === 'start_native_recording' ? started : { ...stopped(durationMs), recordingId: id },
    );
    const handle = await start();
    const audio = await handle.stop();
    expect(handle.capturedDurationMs).toBe(captured);
    expect(audio.type).toBe('audio/wav');
    expect(audio instanceof KeptRecording ? audio.recordingId : null).toBe(id);
    expect(new Uint8Array(await recordingBlob(audio).arrayBuffer())).toEqual(Uint8Array.from([82, 73, 70, 70, 36, 0, 0, 0]));
  });

  it.each<[string, FailedEnvelope, string | null, string | null]>([
    ['a disconnect, with the opened device', recordedFailure('disconnected'), 'Built-in Audio Analog Stereo', 'Built-in Audio Analog Stereo'],
    ['a disconnect whose start named no device', recordedFailure('disconnected'), null, null],
    ['a disconnect sentence of another kind', { ...recordedFailure('disconnected'), kind: 'other' }, 'USB Mic', null],
    ['another failure', recordedFailure('notFound'), 'USB Mic', null],
  ])('stop failing with %s', async (_case, envelope, openedDevice, disconnectedName) => {
    const { start } = shellRecorder(({ command }) => {
      if (command === 'start_native_recording') return { ...started, deviceName: openedDevice };
      throw envelope;
    });
    const failure = await (await start()).stop().catch((reason: unknown) => reason);
    expect(failure).toMatchObject({ message: envelope.error });
    if (disconnectedName === null) expect(failure).not.toBeInstanceOf(MicrophoneDisconnectedError);
    else expect(failure).toEqual(expect.objectContaining({ name: 'MicrophoneDisconnectedError', deviceName: disconnectedName }));
  });
});

describe('recording in the page', () => {
  it('records the processed chunks into a 16 kHz WAV and releases everything on stop', async () => {
    const stream = createFakeStream(2);
    const context = createFakeAudioContext({ sampleRate: 48_000 });
    const createAudioContext = vi.fn(() => context as unknown as AudioContext);
    const start = pageRecorder({ getUserMedia: async () => stream, createAudioContext });
    const handle = await start();
    expect(createAudioContext).toHaveBeenCalledWith({ sampleRate: 16_000 });
    expect(handle).toMatchObject({ startedAt: FIXED_NOW, format: 'wav', deviceName: null, requestedDeviceMissing: false });
    context.feed(new Array(4096).fill(0.25));
    context.feed(new Array(4096).fill(-0.25));
    const audio = await handle.stop();
    expect(recordingBlob(audio).size).toBe(44 + 2 * Math.floor(8192 / 3));
    expect(context.close).toHaveBeenCalled();
    expect(stream.tracks.every((track) => track.stopped)).toBe(true);
  });

  it('reports seven level bands every 80 ms while a level callback is given', async () => {
    vi.useFakeTimers();
    const context = createFakeAudioContext();
    context.analyserBins[1] = 255;
    const onLevels = vi.fn();
    const handle = await pageRecorder({
      getUserMedia: async () => createFakeStream(),
      createAudioContext: () => context as unknown as AudioContext,
    })(onLevels);
    await vi.advanceTimersByTimeAsync(250);
    expect(onLevels).toHaveBeenCalledTimes(3);
    expect(onLevels).toHaveBeenLastCalledWith([1, 0, 0, 0, 0, 0, 0]);
    await handle.stop();
    await vi.advanceTimersByTimeAsync(500);
    expect(onLevels).toHaveBeenCalledTimes(3);
  });

  it('gives up after 10 s and stops a stream that arrives later', async () => {
    vi.useFakeTimers();
    const stream = createFakeStream();
    let grant: (value: MediaStream) => void = () => {};
    const start = pageRecorder({ getUserMedia: () => new Promise((resolve) => (grant = resolve)) });
    const outcome = start().catch((reason: unknown) => reason);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(await outcome).toEqual(new Error(MICROPHONE_TIMEOUT_MESSAGE));
    grant(stream);
    await vi.advanceTimersByTimeAsync(0);
    expect(stream.tracks[0]?.stopped).toBe(true);
  });

  it.each([
    ['no language known', undefined, MICROPHONE_UNAVAILABLE_MESSAGE, MICROPHONE_TIMEOUT_MESSAGE],
    ['Chinese', () => textsForLocale('zh'), textsForLocale('zh').microphone.pageCaptureUnavailable, textsForLocale('zh').microphone.pageSetupTimedOut],
  ])('says why it cannot record in the display language: %s', async (_case, texts, unavailable, timedOut) => {
    await expect(pageRecorder({ getUserMedia: null }, texts)()).rejects.toEqual(new Error(unavailable));
    vi.useFakeTimers();
    const outcome = pageRecorder({ getUserMedia: () => new Promise(() => {}) }, texts)().catch((reason: unknown) => reason);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(await outcome).toEqual(new Error(timedOut));
  });

  it('passes a refused permission on and stops the tracks when the graph cannot be built', async () => {
    const denied = new DOMException('Permission denied', 'NotAllowedError');
    await expect(pageRecorder({ getUserMedia: () => Promise.reject(denied) })()).rejects.toBe(denied);
    const stream = createFakeStream();
    const broken = new Error('AudioContext sample rate not supported');
    const start = pageRecorder({ getUserMedia: async () => stream, createAudioContext: () => { throw broken; } });
    await expect(start()).rejects.toBe(broken);
    expect(stream.tracks[0]?.stopped).toBe(true);
  });
});
