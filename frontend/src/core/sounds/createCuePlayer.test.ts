import { afterEach, describe, expect, it, vi } from 'vitest';
import { createFakeAudioContext, type FakeAudioContext } from '../testing/createFakeAudio';
import { createFakeBridge, type Answer } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import { createCuePlayer, type CueAssetTable } from './createCuePlayer';
import { soundThemes } from './soundThemes';

const cueAssets: CueAssetTable = {
  'electro-neon-switch': { start: '/assets/start-e.wav', stop: '/assets/stop-e.wav', success: '/assets/success-e.wav', error: '/assets/error-e.wav' },
  'bubble-air-pop': { start: '/assets/start-b.wav', stop: '/assets/stop-b.wav', success: '/assets/success-b.wav', error: '/assets/error-b.wav' },
};

const flush = async () => {
  for (let round = 0; round < 5; round += 1) await new Promise((resolve) => setTimeout(resolve, 0));
};

type PlayerOptions = { inShell?: boolean; answer?: Answer; contexts?: FakeAudioContext[]; status?: number };

function player(options: PlayerOptions = {}) {
  const contexts = options.contexts ?? [createFakeAudioContext()];
  const made: FakeAudioContext[] = [];
  const fetchAsset = vi.fn(async (path: string) => new Response(new Uint8Array([1, 2, 3]), { status: options.status ?? 200, headers: { 'x-path': path } }));
  const page = createFakePage({
    fetchAsset,
    createAudioContext: () => {
      const next = contexts[made.length];
      if (next === undefined) throw new Error('no more audio contexts');
      made.push(next);
      return next as unknown as AudioContext;
    },
  });
  const bridge = createFakeBridge({ inShell: options.inShell ?? false, answer: options.answer });
  return { cues: createCuePlayer({ bridge, page, cueAssets }), bridge, fetchAsset, made };
}

describe('playCue', () => {
  it('with the theme "none" asks for nothing at all', () => {
    const { cues, bridge, made } = player({ inShell: true });
    expect(cues.playCue('start', 'none')).toBe(false);
    expect([bridge.calls, made]).toEqual([[], []]);
  });

  it('inside the shell hands the cue to the native side without waiting', () => {
    const { cues, bridge, made } = player({ inShell: true, answer: () => new Promise(() => {}) });
    expect(cues.playCue('stop', 'bubble-air-pop')).toBe(true);
    expect(bridge.calls).toEqual([{ command: 'play_sound_cue', args: { cue: 'stop', variant: 'bubble-air-pop' } }]);
    expect(made).toEqual([]);
  });

  it('plays in the page at gain 0.92 when the native cue fails, fetching each asset once', async () => {
    const { cues, fetchAsset, made } = player({ inShell: true, answer: () => { throw 'Timed out while starting sound cue.'; } });
    cues.playCue('error', 'bubble-air-pop');
    await flush();
    cues.playCue('error', 'bubble-air-pop');
    await flush();
    expect(made[0]?.started).toEqual([{ buffer: { decodedBytes: 3 }, gain: 0.92 }, { buffer: { decodedBytes: 3 }, gain: 0.92 }]);
    expect(fetchAsset).toHaveBeenCalledExactlyOnceWith('/assets/error-b.wav');
  });

  it('in the preview plays an unknown theme with the default theme’s asset', async () => {
    const { cues, fetchAsset } = player();
    expect(cues.playCue('success', 'old-theme')).toBe(true);
    await flush();
    expect(fetchAsset).toHaveBeenCalledWith('/assets/success-e.wav');
  });

  it('answers false without an audio facility', () => {
    const { cues } = player({ contexts: [] });
    expect(cues.playCue('start')).toBe(false);
  });

  it('resumes a suspended context and plays once it runs', async () => {
    const suspended = createFakeAudioContext({ state: 'suspended' });
    const { cues } = player({ contexts: [suspended] });
    expect(cues.playCue('start')).toBe(true);
    await flush();
    expect(suspended.resume).toHaveBeenCalled();
    expect(suspended.started).toHaveLength(1);
  });

  it('replaces a context that stays suspended after the resume', async () => {
    const stuck = createFakeAudioContext({ state: 'suspended', resumeLeaves: 'suspended' });
    const fresh = createFakeAudioContext({ state: 'suspended' });
    const { cues } = player({ contexts: [stuck, fresh] });
    cues.playCue('start');
    await flush();
    expect(stuck.close).toHaveBeenCalled();
    expect([stuck.started.length, fresh.started.length]).toEqual([0, 1]);
  });

  it('a failed load plays nothing, now and later, and is not fetched again', async () => {
    const { cues, fetchAsset, made } = player({ status: 404 });
    cues.playCue('start');
    await flush();
    cues.playCue('start');
    await flush();
    expect(made[0]?.started).toEqual([]);
    expect(fetchAsset).toHaveBeenCalledTimes(1);
  });
});

describe('which path a cue takes', () => {
  const native = { succeeds: () => null, fails: () => { throw 'Unknown sound variant.'; }, none: undefined };
  const cases: {
    name: string;
    where: 'shell' | 'preview';
    nativeAnswer?: keyof typeof native;
    hasAudio?: boolean;
    theme: string;
    answer: boolean;
    variants: string[];
    fetched: string[];
  }[] = [
    { name: 'native available', where: 'shell', nativeAnswer: 'succeeds', theme: 'bubble-air-pop', answer: true, variants: ['bubble-air-pop'], fetched: [] },
    { name: 'native available, unknown theme passed on', where: 'shell', nativeAnswer: 'succeeds', theme: 'old-theme', answer: true, variants: ['old-theme'], fetched: [] },
    { name: 'native failing', where: 'shell', nativeAnswer: 'fails', theme: 'bubble-air-pop', answer: true, variants: ['bubble-air-pop'], fetched: ['/assets/stop-b.wav'] },
    { name: 'native failing on an unknown theme', where: 'shell', nativeAnswer: 'fails', theme: 'old-theme', answer: true, variants: ['old-theme'], fetched: ['/assets/stop-e.wav'] },
    { name: 'native failing without page audio', where: 'shell', nativeAnswer: 'fails', hasAudio: false, theme: 'bubble-air-pop', answer: true, variants: ['bubble-air-pop'], fetched: [] },
    { name: 'muted in the shell', where: 'shell', nativeAnswer: 'fails', theme: 'none', answer: false, variants: [], fetched: [] },
    { name: 'preview', where: 'preview', theme: 'bubble-air-pop', answer: true, variants: [], fetched: ['/assets/stop-b.wav'] },
    { name: 'preview, unknown theme', where: 'preview', theme: 'old-theme', answer: true, variants: [], fetched: ['/assets/stop-e.wav'] },
    { name: 'preview without page audio', where: 'preview', hasAudio: false, theme: 'bubble-air-pop', answer: false, variants: [], fetched: [] },
    { name: 'muted in the preview', where: 'preview', theme: 'none', answer: false, variants: [], fetched: [] },
  ];

  it.each(cases)('$name', async ({ where, nativeAnswer, hasAudio, theme, answer, variants, fetched }) => {
    const { cues, bridge, fetchAsset, made } = player({
      inShell: where === 'shell',
      answer: nativeAnswer && native[nativeAnswer],
      contexts: hasAudio === false ? [] : undefined,
    });
    expect(cues.playCue('stop', theme)).toBe(answer);
    await flush();
    expect(bridge.calls.map(({ args }) => args)).toEqual(variants.map((variant) => ({ cue: 'stop', variant })));
    expect(fetchAsset.mock.calls.map(([path]) => path)).toEqual(fetched);
    expect(made[0]?.started ?? []).toEqual(fetched.map(() => ({ buffer: { decodedBytes: 3 }, gain: 0.92 })));
  });
});

// The sound files as data URLs, by path; only their headers are read.
const cueFiles = import.meta.glob<string>('../../../../resources/sounds/*/*.wav', {
  query: '?inline',
  import: 'default',
  eager: true,
});

/** The length of a 44-byte-header WAV file in seconds: data bytes over bytes per second. */
function wavSeconds(theme: string, cue: string): number {
  const dataUrl = cueFiles[`../../../../resources/sounds/${theme}/${cue}.wav`];
  if (dataUrl === undefined) throw new Error(`no sound file for ${theme}/${cue}`);
  const header = new DataView(Uint8Array.from(atob(dataUrl.slice(dataUrl.indexOf(',') + 1, 100)), (c) => c.charCodeAt(0)).buffer);
  return header.getUint32(40, true) / header.getUint32(28, true);
}

describe('previewSoundTheme', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  async function requestTimes(theme: string) {
    vi.useFakeTimers();
    const { cues, bridge } = player({ inShell: true });
    const times: [string, number][] = [];
    bridge.answer = ({ args }) => void times.push([args.cue as string, Date.now() - start]);
    const start = Date.now();
    const answer = cues.previewSoundTheme(theme);
    await vi.advanceTimersByTimeAsync(5000);
    return { answer, times };
  }

  it('requests start at once, then stop, success and error 520, 1080 and 1840 ms after the call', async () => {
    expect(await requestTimes('bubble-air-pop')).toEqual({
      answer: true,
      times: [['start', 0], ['stop', 520], ['success', 1080], ['error', 1840]],
    });
  });

  it.each([['none'], ['old-theme']])('answers false and plays nothing for %s', async (theme) => {
    expect(await requestTimes(theme)).toEqual({ answer: false, times: [] });
  });

  it('lets every cue of every theme end before the next one starts', async () => {
    const { times } = await requestTimes('bubble-air-pop');
    for (const { id } of soundThemes.filter((theme) => theme.id !== 'none')) {
      times.forEach(([cue, at], index) => {
        const seconds = wavSeconds(id, cue);
        expect(seconds, `${id} ${cue}`).toBeGreaterThan(0.2);
        const next = times[index + 1]?.[1] ?? Infinity;
        expect(at + seconds * 1000, `${id} ${cue}`).toBeLessThan(next);
      });
    }
  });
});
