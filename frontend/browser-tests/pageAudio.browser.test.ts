import { describe, expect, inject, it } from 'vitest';
import { usePreviewBrowser } from './usePreviewBrowser';

interface RecorderHandleInPage {
  startedAt: number;
  format: string;
  stop(): Promise<Blob>;
}
interface AudioHooks {
  core: {
    startRecorder(options: { source: 'microphone'; onLevels?: (levels: number[]) => void }): Promise<RecorderHandleInPage>;
    cues: { playCue(cue: string, theme?: string): boolean };
  };
}

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

async function openPreview() {
  const page = await browser.newPage();
  // Count the cue playbacks the page starts.
  await page.addInitScript(() => {
    const started: number[] = [];
    Object.defineProperty(window, '__startedSources', { value: started });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args: Parameters<typeof start>) {
      started.push(this.buffer?.duration ?? -1);
      return start.apply(this, args);
    };
  });
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => '__SEVANTO_TEST_HOOKS__' in window);
  return page;
}

describe('audio in the browser preview', () => {
  it('records the fake microphone in the page into a 16 kHz mono WAV with level bands', async () => {
    const page = await openPreview();
    const recorded = await page.evaluate(async () => {
      const { core } = (window as unknown as { __SEVANTO_TEST_HOOKS__: AudioHooks }).__SEVANTO_TEST_HOOKS__;
      const levels: number[][] = [];
      const handle = await core.startRecorder({ source: 'microphone', onLevels: (bands) => levels.push(bands) });
      await new Promise((resolve) => setTimeout(resolve, 1500));
      const audio = await handle.stop();
      const view = new DataView(await audio.arrayBuffer());
      let peak = 0;
      for (let offset = 44; offset < view.byteLength; offset += 2) peak = Math.max(peak, Math.abs(view.getInt16(offset, true)));
      return {
        type: audio.type,
        format: handle.format,
        riff: String.fromCharCode(...new Uint8Array(view.buffer, 0, 4)),
        rate: view.getUint32(24, true),
        channels: view.getUint16(22, true),
        seconds: (view.byteLength - 44) / 2 / 16000,
        peak,
        levelCount: levels.length,
        bandCount: levels[0]?.length,
        loudest: Math.max(...levels.flat()),
      };
    });
    expect(recorded).toMatchObject({ type: 'audio/wav', format: 'wav', riff: 'RIFF', rate: 16000, channels: 1, bandCount: 7 });
    expect(recorded.seconds).toBeGreaterThan(1);
    expect(recorded.peak).toBeGreaterThan(1000);
    expect(recorded.levelCount).toBeGreaterThan(5);
    expect(recorded.loudest).toBeGreaterThan(0);
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it('plays a cue in the page from its embedded asset, and nothing for the theme "none"', async () => {
    const page = await openPreview();
    const assetRequests: string[] = [];
    page.on('request', (request) => {
      if (request.url().endsWith('.wav')) assetRequests.push(new URL(request.url()).pathname);
    });
    const answers = await page.evaluate(() => {
      const { core } = (window as unknown as { __SEVANTO_TEST_HOOKS__: AudioHooks }).__SEVANTO_TEST_HOOKS__;
      return [core.cues.playCue('start', 'none'), core.cues.playCue('success', 'water-soft-droplet')];
    });
    expect(answers).toEqual([false, true]);
    await page.waitForFunction(() => (window as unknown as { __startedSources: number[] }).__startedSources.length > 0);
    const durations = await page.evaluate(() => (window as unknown as { __startedSources: number[] }).__startedSources);
    expect(durations).toHaveLength(1);
    expect(durations[0]).toBeCloseTo(0.62, 2);
    expect(assetRequests).toEqual([expect.stringMatching(/^\/assets\/success-[\w-]+\.wav$/)]);
    await page.close();
  });
});
