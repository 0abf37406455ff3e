import { describe, expect, it, vi } from 'vitest';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createFakeClock } from '../testing/createFakeClock';
import { en } from '../texts/locales/en';
import { trackDownloadProgress } from './trackDownloadProgress';

const MB = 1_048_576;

async function setUp() {
  const bridge = createFakeBridge();
  const clock = createFakeClock(1_000_000);
  const cancelDownload = vi.fn(async (_modelId: string) => true);
  const tracker = trackDownloadProgress({ bridge, clock, cancelDownload, texts: () => en.enginePanel });
  const release = tracker.listen();
  await Promise.resolve();
  const progress = (modelId: string, receivedBytes: number, totalBytes = 100 * MB) =>
    bridge.deliver('quorvel-download-progress', { modelId, receivedBytes, totalBytes, source: 'mirror' });
  return { bridge, clock, tracker, cancelDownload, progress, release };
}

describe('time left and speed, measured from the first progress', () => {
  // 1 MB/s throughout: the first event at 0 s anchors, the second comes after `elapsedS`.
  it.each([
    ['nothing in the first 5 s', 4.999, 4.999 * MB, 100 * MB, null, null],
    ['from 5 s on', 5, 5 * MB, 100 * MB, 'about 2 min left', '1.0 MB/s'],
    ['60 s remaining', 40, 40 * MB, 100 * MB, 'about 1 min left', '1.0 MB/s'],
    ['45 s remaining', 55, 55 * MB, 100 * MB, 'about 1 min left', '1.0 MB/s'],
    ['44 s remaining', 56, 56 * MB, 100 * MB, 'under a minute left', '1.0 MB/s'],
    ['unknown total: speed only', 10, 10 * MB, 0, null, '1.0 MB/s'],
    ['no bytes since the anchor', 30, 0, 100 * MB, null, null],
  ])('%s', async (_name, elapsedS, received, total, timeLeft, speed) => {
    const { clock, tracker, progress } = await setUp();
    tracker.follow('small');
    progress('small', 0, total);
    clock.advance(elapsedS * 1000);
    progress('small', received, total);
    expect(tracker.getSnapshot().estimate).toEqual({ timeLeft, speed });
  });

  it('a new run of "downloading" takes a new anchor', async () => {
    const { clock, tracker, progress, bridge } = await setUp();
    tracker.follow('small');
    progress('small', 0);
    clock.advance(10_000);
    bridge.deliver('quorvel-download-cancelled', { modelId: 'small' });
    expect(tracker.getSnapshot().progress.phase).toBe('cancelled');
    expect(tracker.getSnapshot().estimate).toEqual({ timeLeft: null, speed: null });
    progress('small', 10 * MB);
    clock.advance(4000);
    progress('small', 30 * MB);
    expect(tracker.getSnapshot().estimate.speed).toBeNull();
  });
});

describe('following one model', () => {
  it('takes the numbers of its own model and the end events, and ignores other models', async () => {
    const { tracker, progress, bridge } = await setUp();
    tracker.follow('small');
    progress('base', 5 * MB);
    expect(tracker.getSnapshot().progress.phase).toBe('idle');
    progress('small', 5 * MB);
    expect(tracker.getSnapshot().progress).toEqual({ phase: 'downloading', receivedBytes: 5 * MB, totalBytes: 100 * MB, source: 'mirror', message: '' });
    bridge.deliver('quorvel-download-failed', { modelId: 'base', message: 'other' });
    bridge.deliver('quorvel-download-failed', { modelId: 'small', message: 'Download failed.\nDetails: reset' });
    expect(tracker.getSnapshot().progress).toMatchObject({ phase: 'failed', receivedBytes: 5 * MB, message: 'Download failed.\nDetails: reset' });
    expect(tracker.getSnapshot().failedModelId).toBe('small');
  });

  it('starts over when the page downloads another model, which clears the failure', async () => {
    const { tracker, progress, bridge } = await setUp();
    tracker.follow('small');
    progress('small', 5 * MB);
    bridge.deliver('quorvel-download-failed', { modelId: 'small', message: 'x' });
    tracker.follow(null);
    expect(tracker.getSnapshot().failedModelId).toBe('small');
    tracker.follow('base');
    expect(tracker.getSnapshot()).toMatchObject({ modelId: 'base', failedModelId: null, progress: { phase: 'idle', receivedBytes: 0 } });
  });

  it('picks up a download it did not start (a reload while it runs) and cancels it', async () => {
    const { tracker, progress, cancelDownload } = await setUp();
    progress('medium-q5_0', 20 * MB);
    expect(tracker.getSnapshot()).toMatchObject({ modelId: 'medium-q5_0', isOwn: false, progress: { phase: 'downloading' } });
    progress('small', 1 * MB);
    expect(tracker.getSnapshot().modelId).toBe('medium-q5_0');
    tracker.cancel();
    tracker.cancel();
    expect(cancelDownload.mock.calls).toEqual([['medium-q5_0']]);
    expect(tracker.getSnapshot().cancelRequested).toBe(true);
  });

  it('resets the cancel request when the model changes; a failed cancel is ignored', async () => {
    const { tracker, cancelDownload } = await setUp();
    cancelDownload.mockRejectedValueOnce('not running');
    tracker.follow('small');
    tracker.cancel();
    await Promise.resolve();
    expect(tracker.getSnapshot().cancelRequested).toBe(true);
    tracker.follow('base');
    expect(tracker.getSnapshot().cancelRequested).toBe(false);
  });

  it('stops listening when released, and listens again when asked (a view shown twice)', async () => {
    const { tracker, bridge, release, progress } = await setUp();
    expect(bridge.listenerCount('quorvel-download-progress')).toBe(1);
    release();
    await Promise.resolve();
    expect(bridge.listenerCount('quorvel-download-progress')).toBe(0);
    expect(bridge.listenerCount('quorvel-download-done')).toBe(0);
    progress('small', MB);
    expect(tracker.getSnapshot().modelId).toBeNull();
    tracker.listen();
    await Promise.resolve();
    progress('small', MB);
    expect(tracker.getSnapshot()).toMatchObject({ modelId: 'small', progress: { phase: 'downloading' } });
  });
});
