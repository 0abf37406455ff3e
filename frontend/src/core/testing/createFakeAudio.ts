// A stand-in for the Web Audio and media-stream facilities: enough of each
// node to follow what the core connects, starts and closes.
import { vi } from 'vitest';

export interface FakeTrack {
  stopped: boolean;
  stop(): void;
}

export function createFakeStream(trackCount = 1) {
  const tracks = Array.from({ length: trackCount }, (): FakeTrack => {
    const track = { stopped: false, stop: () => void (track.stopped = true) };
    return track;
  });
  return { tracks, getTracks: () => tracks } as unknown as MediaStream & { tracks: FakeTrack[] };
}

function node() {
  return { connect: vi.fn(), disconnect: vi.fn() };
}

export interface FakeAudioContext {
  state: AudioContextState;
  sampleRate: number;
  currentTime: number;
  destination: object;
  started: { buffer: unknown; gain: number }[];
  processor: ReturnType<typeof node> & { onaudioprocess: ((event: unknown) => void) | null };
  analyserBins: Uint8Array;
  resumeLeaves: AudioContextState;
  close: ReturnType<typeof vi.fn>;
  resume: ReturnType<typeof vi.fn>;
  decodeAudioData: ReturnType<typeof vi.fn>;
  createMediaStreamSource: () => ReturnType<typeof node>;
  createScriptProcessor: () => FakeAudioContext['processor'];
  createAnalyser: () => unknown;
  createBufferSource: () => unknown;
  createGain: () => unknown;
  /** Feeds one block of samples through the script processor, as the audio thread would. */
  feed(samples: number[]): void;
}

export function createFakeAudioContext(overrides: Partial<Pick<FakeAudioContext, 'state' | 'sampleRate' | 'resumeLeaves'>> = {}) {
  const context: FakeAudioContext = {
    state: 'running',
    sampleRate: 48_000,
    currentTime: 1.5,
    destination: {},
    started: [],
    processor: { ...node(), onaudioprocess: null },
    analyserBins: new Uint8Array(128),
    resumeLeaves: 'running',
    close: vi.fn(async () => {
      context.state = 'closed';
    }),
    resume: vi.fn(async () => {
      context.state = context.resumeLeaves;
    }),
    decodeAudioData: vi.fn(async (bytes: ArrayBuffer) => ({ decodedBytes: bytes.byteLength })),
    createMediaStreamSource: () => node(),
    createScriptProcessor: () => context.processor,
    createAnalyser: () => ({
      ...node(),
      fftSize: 0,
      smoothingTimeConstant: 0,
      frequencyBinCount: 128,
      getByteFrequencyData: (into: Uint8Array) => into.set(context.analyserBins),
    }),
    createBufferSource() {
      const source = {
        ...node(),
        buffer: null as unknown,
        onended: null as (() => void) | null,
        start: () => context.started.push({ buffer: source.buffer, gain: gain.value }),
      };
      const gain = { value: 0 };
      source.connect = vi.fn((target: { gain?: { value: number } }) => {
        if (target.gain) gain.value = target.gain.value;
      });
      return source;
    },
    createGain: () => {
      const gain = { value: 1, setValueAtTime: (value: number) => void (gain.value = value) };
      return { ...node(), gain };
    },
    feed(samples) {
      const output = new Float32Array(samples.length).fill(1);
      context.processor.onaudioprocess?.({
        inputBuffer: { getChannelData: () => Float32Array.from(samples) },
        outputBuffer: { getChannelData: () => output },
      });
      if (output.some((value) => value !== 0)) throw new Error('the processor left sound in its output');
    },
  };
  Object.assign(context, overrides);
  return context;
}
