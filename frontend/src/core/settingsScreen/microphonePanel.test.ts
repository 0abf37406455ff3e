import { describe, expect, it, vi } from 'vitest';
import type { InputDeviceList } from '../bridge/types/audioTypes';
import { encodeWav } from '../recorder/encodeWav';
import { MicrophoneDisconnectedError } from '../recorder/microphoneDisconnected';
import type { RecorderHandle } from '../recorder/recorderHandle';
import { createFakeClock } from '../testing/createFakeClock';
import { deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { createMicrophoneTest, MICROPHONE_TEST_MS } from './createMicrophoneTest';
import { microphoneOptions } from './microphoneOptions';
import { wavPeak } from './recordingHasSound';

const t = en.microphone;
const devices: InputDeviceList = { defaultName: 'Built-in Microphone', devices: ['Built-in Microphone', 'USB Mic'] };

/** One second of a tone peaking at `peak` before the recorder raises quiet recordings, as the recorders deliver it. */
function recording(peak: number): Blob {
  const samples = new Float32Array(16_000).map((_, index) => peak * Math.sin(index / 5));
  return encodeWav([samples], 16_000);
}

describe('the microphone list', () => {
  it.each([
    ['no answer yet, nothing stored', null, null, ['System default']],
    ['no answer yet, a stored name shows bare', null, 'USB Mic', ['System default', 'USB Mic']],
    ['the default named, the stored one connected', devices, 'USB Mic', ['System default (Built-in Microphone)', 'Built-in Microphone', 'USB Mic']],
    ['a stored one not connected', devices, 'Yeti', ['System default (Built-in Microphone)', 'Built-in Microphone', 'USB Mic', 'Yeti (not connected)']],
    ['no default device', { defaultName: null, devices: [] }, null, ['System default']],
  ] as const)('%s', (_case, answer, stored, labels) => {
    const options = microphoneOptions(answer, stored, t);
    expect(options.map((option) => option.label)).toEqual(labels);
    expect(options[0]!.value).toBe('');
    if (stored !== null) expect(options.at(-1)!.value).toBe(stored);
  });
});

describe('the sound floor of a test recording', () => {
  it.each([
    ['digital silence', recording(0), 0],
    ['hiss raised six times stays below the floor', recording(0.005), 0.03],
    ['a voice is raised to full level', recording(0.3), 0.92],
  ])('%s', async (_case, blob, expected) => {
    expect(wavPeak(await blob.arrayBuffer())).toBeCloseTo(expected, 2);
  });

  it('reads nothing from what is not a WAV', () => {
    expect(wavPeak(new TextEncoder().encode('RIFF....WAVEjunk').buffer)).toBe(0);
    expect(wavPeak(new ArrayBuffer(3))).toBe(0);
  });
});

interface Setup {
  start?: () => Promise<RecorderHandle>;
  stop?: () => Promise<Blob>;
  stored?: string | null;
  opened?: Partial<RecorderHandle>;
}

function setUp({ start, stop = async () => recording(0.3), stored = null, opened = {} }: Setup = {}) {
  const clock = createFakeClock();
  const stopRecording = vi.fn(stop);
  const handle: RecorderHandle = { startedAt: 0, format: 'wav', source: 'microphone', deviceName: 'Built-in Microphone', requestedDeviceMissing: false, stop: stopRecording, ...opened };
  const startRecorder = vi.fn(start ?? (async () => handle));
  const listInputDevices = vi.fn(async () => devices);
  const panel = createMicrophoneTest({ listInputDevices, startRecorder, clock, texts: () => t, microphoneName: () => stored });
  return { panel, clock, startRecorder, stopRecording, listInputDevices };
}

/** Runs a test through its three seconds and answers the result shown. */
async function runTest(setup: ReturnType<typeof setUp>) {
  const running = setup.panel.test();
  await vi.waitFor(() => expect(setup.clock.pendingTimers() > 0 || !setup.panel.getSnapshot().testing).toBe(true));
  setup.clock.advance(MICROPHONE_TEST_MS);
  await running;
  return setup.panel.getSnapshot().result;
}

describe('the microphone test', () => {
  const disconnected = new MicrophoneDisconnectedError('The microphone USB Mic was disconnected during recording.', 'USB Mic');
  it.each<[string, Setup, { ok: boolean; text: string }]>([
    ['a voice', {}, { ok: true, text: t.testPassed }],
    ['a muted microphone that delivers hiss', { stop: async () => recording(0.005) }, { ok: false, text: t.testFailed }],
    ['a start failure given as text', { start: () => Promise.reject('Microphone access was denied.') }, { ok: false, text: 'Microphone access was denied.' }],
    ['a start failure given as an Error', { start: () => Promise.reject(new Error('No input device.')) }, { ok: false, text: 'No input device.' }],
    ['a start failure without words', { start: () => Promise.reject(new Error('')) }, { ok: false, text: t.testFailed }],
    ['the recorder refusing a silent recording', { stop: () => Promise.reject(new Error('The microphone recording was silent.')) }, { ok: false, text: t.testFailed }],
    ['the microphone unplugged during the test', { stop: () => Promise.reject(disconnected) }, { ok: false, text: t.disconnected('USB Mic') }],
    ['a stored microphone missing, the default used',
      { stored: 'Yeti', opened: { requestedDeviceMissing: true, deviceName: 'Built-in Microphone' } },
      { ok: true, text: `Yeti is not connected, so Sevanto used Built-in Microphone. ${t.testPassed}` }],
    ['a stored microphone missing, nothing named',
      { stored: 'Yeti', opened: { requestedDeviceMissing: true, deviceName: null }, stop: async () => recording(0) },
      { ok: false, text: `Yeti is not connected, so Sevanto used the system default microphone. ${t.testFailed}` }],
  ])('%s', async (_case, setup, expected) => {
    const harness = setUp(setup);
    expect(await runTest(harness)).toEqual(expected);
    expect(harness.panel.getSnapshot().testing).toBe(false);
    expect(harness.startRecorder).toHaveBeenCalledWith({ source: 'microphone', deviceName: setup.stored ?? null });
  });

  it('says it is listening for the three seconds and stops only after them', async () => {
    const harness = setUp();
    const running = harness.panel.test();
    await vi.waitFor(() => expect(harness.clock.pendingTimers()).toBe(1));
    expect(harness.panel.getSnapshot()).toMatchObject({ testing: true, result: null });
    harness.clock.advance(MICROPHONE_TEST_MS - 1);
    expect(harness.stopRecording).not.toHaveBeenCalled();
    harness.clock.advance(1);
    await running;
    expect(harness.stopRecording).toHaveBeenCalledTimes(1);
  });

  it('stops the recording when the panel goes mid-test, and shows nothing afterwards', async () => {
    const harness = setUp();
    const running = harness.panel.test();
    await vi.waitFor(() => expect(harness.clock.pendingTimers()).toBe(1));
    const seen = vi.fn();
    harness.panel.subscribe(seen);
    harness.panel.dispose();
    await running;
    expect(harness.stopRecording).toHaveBeenCalledTimes(1);
    expect(harness.clock.pendingTimers()).toBe(0);
    expect(seen).not.toHaveBeenCalled();
    expect(harness.panel.getSnapshot()).toMatchObject({ testing: true, result: null });
  });

  it('stops a recording that opens only after the panel went', async () => {
    const opening = deferred<RecorderHandle>();
    const harness = setUp({ start: () => opening.promise });
    const running = harness.panel.test();
    harness.panel.dispose();
    const stop = vi.fn(async () => recording(0.3));
    opening.resolve({ startedAt: 0, format: 'wav', source: 'microphone', deviceName: null, requestedDeviceMissing: false, stop });
    await running;
    expect(stop).toHaveBeenCalledTimes(1);
    expect(harness.clock.pendingTimers()).toBe(0);
  });

  it('keeps the device list when a refresh fails', async () => {
    const harness = setUp();
    await harness.panel.refresh();
    harness.listInputDevices.mockRejectedValueOnce(new Error('PulseAudio is not running.'));
    await harness.panel.refresh();
    expect(harness.panel.getSnapshot().devices).toEqual(devices);
  });
});
