import { describe, expect, it, vi } from 'vitest';
import { createFakeAudioContext, type FakeAudioContext } from '../testing/createFakeAudio';
import { createFakeBridge, type Answer } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import { createCuePlayer, type CueAssetTable } from './createCuePlayer';

const cueAssets: CueAssetTable = {
  'electro-neon-switch': { start: '/assets/start-e.wav', stop: '/assets/stop-e.wav', success: '/assets/success-e.wav', error: '/assets/error-e.wav' },
  'bubble-air-pop': { start: '/assets/start-b.wav', stop: '/assets/stop-b.wav', success: '/assets/success-b.wav', error: '/assets/error-b.wav' },
};

const flush = async () => {
  for (let round = 0; round < 5; round += 1) await new Promise((resolve) => setTimeout(resolve, 0));
};

function player(options: { inShell?: boolean; answer?: Answer; contexts?: FakeAudioContext[]; status?: number } = {}) {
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
